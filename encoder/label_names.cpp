#include "label_names.h"

#include <array>

#include "literals.h"
#include "text.h"

namespace {

// Registers, pairs, memory through a pair, the port through C and the
// conditions: never label expressions. Grouped by length, each text
// followed by one space, so that an operand meets only those of its length.
constexpr std::array<std::string_view, 5> kRegisterTexts = {
    "",
    "A B C D E H L I R Z P M ",
    "BC DE HL SP IX IY AF NZ NC PO PE ",
    "AF' (C) ",
    "(BC) (DE) (HL) (SP) (IX) (IY) ",
};

std::string_view withoutLast(std::string_view text) { return FIRSTBYTES(text, static_cast<int64_t>(text.size()) - 1); }

// Compared upper-cased, without making the upper-cased copy. None begins
// with a digit, as numbers do.
bool isRegisterText(std::string_view operand)
{
    if (operand.empty() || operand.size() >= kRegisterTexts.size()) return false;
    if (operand[0] >= '0' && operand[0] <= '9') return false;
    std::string_view texts = kRegisterTexts[operand.size()];
    for (size_t at = 0; at < texts.size(); at += operand.size() + 1)
        if (ISEXACTLYUPPER(operand, texts.substr(at, operand.size()))) return true;
    return false;
}

// In any case: only its first three bytes are upper-cased.
bool isIndexed(std::string_view operand)
{
    std::string_view start = FIRSTBYTES(operand, 3);
    return ISEXACTLYUPPER(start, "(IX") || ISEXACTLYUPPER(start, "(IY");
}

// The bytes that may stand on either side of a whole name.
bool isNameBorder(char c)
{
    return c == ' ' || c == ',' || c == '+' || c == '-' || c == '*' || c == '/' || c == '(' || c == ')';
}

}  // namespace

bool ISLABEL(std::string_view operand)
{
    // Any one test refuses the operand, so they go from the most common
    // kind of operand on. The numeric-literal test ignores case itself;
    // only the register texts and the final "H" are compared upper-cased.
    if (isRegisterText(operand)) return false;
    if (ISALLDIGIT(operand)) return false;
    if (operand.find('"') != std::string_view::npos) return false;
    std::string_view inner = withoutLast(operand);
    if (isIndexed(operand) && ISALLDIGIT(FROMPOSITION(inner, 5))) return false;
    if (BEGINSWITH(operand, "(") && ISALLDIGIT(FROMPOSITION(inner, 2))) return false;
    if (ISEXACTLYUPPER(LASTBYTES(operand, 1), "H") && ISALLDIGIT(inner)) return false;
    return true;
}

std::vector<std::string_view> EXTRACTLABEL(std::string_view expression)
{
    std::vector<std::string_view> names;
    VISITLABELS(expression, [&](std::string_view name) { names.push_back(name); });
    return names;
}

std::string_view USEDEXPRESSION(std::string_view operand)
{
    return isIndexed(operand) ? withoutLast(FROMPOSITION(operand, 4)) : operand;
}

std::vector<std::string_view> LABELNAMES(std::string_view operand)
{
    std::vector<std::string_view> names;
    VISITLABELNAMES(operand, [&](std::string_view name) { names.push_back(name); });
    return names;
}

std::string SUBSTITUTE(std::string_view expression, std::string_view name, std::string_view value)
{
    std::string result;
    result.reserve(expression.size());
    SUBSTITUTEINTO(result, expression, name, value);
    return result;
}

void SUBSTITUTEINTO(std::string& result, std::string_view expression, std::string_view name, std::string_view value)
{
    if (name.empty()) {
        result.append(expression);
        return;
    }
    size_t pos = 0;
    size_t hit = expression.find(name);
    while (hit != std::string_view::npos) {
        size_t end = hit + name.size();
        bool whole = (hit == 0 || isNameBorder(expression[hit - 1])) &&
                     (end == expression.size() || isNameBorder(expression[end]));
        if (whole) {
            result.append(expression.substr(pos, hit - pos));
            result.append(value);
            pos = end;
        }
        hit = expression.find(name, whole ? end : hit + 1);
    }
    result.append(expression.substr(pos));
}
