#include "label_names.h"

#include <algorithm>
#include <array>

#include "literals.h"
#include "text.h"

namespace {

// Registers, pairs, memory through a pair, the port through C and the
// conditions: never label expressions.
constexpr std::array<std::string_view, 31> REGISTERTEXTS = {
    "A",    "B",    "C",    "D",    "E",    "H",    "L",    "I",    "R",    "BC",   "DE",
    "HL",   "SP",   "IX",   "IY",   "AF",   "AF'",  "(BC)", "(DE)", "(HL)", "(SP)", "(IX)",
    "(IY)", "(C)",  "NZ",   "Z",    "NC",   "PO",   "PE",   "P",    "M",
};

std::string_view withoutLast(std::string_view text) { return FIRSTBYTES(text, static_cast<int64_t>(text.size()) - 1); }

bool isIndexed(std::string_view upper) { return BEGINSWITH(upper, "(IX") || BEGINSWITH(upper, "(IY"); }

// The bytes that may stand on either side of a whole name.
bool isNameBorder(char c)
{
    return c == ' ' || c == ',' || c == '+' || c == '-' || c == '*' || c == '/' || c == '(' || c == ')';
}

}  // namespace

bool ISLABEL(std::string_view operand)
{
    std::string upper = UPPERCASE(operand);
    if (std::find(REGISTERTEXTS.begin(), REGISTERTEXTS.end(), upper) != REGISTERTEXTS.end()) return false;
    if (isIndexed(upper) && ISALLDIGIT(FROMPOSITION(withoutLast(upper), 5))) return false;
    if (BEGINSWITH(upper, "(") && ISALLDIGIT(FROMPOSITION(withoutLast(upper), 2))) return false;
    if (CONTAINS(upper, "\"")) return false;
    if (ISALLDIGIT(upper)) return false;
    if (ENDSWITH(upper, "H") && ISALLDIGIT(withoutLast(upper))) return false;
    return true;
}

std::vector<std::string> EXTRACTLABEL(std::string_view expression)
{
    std::string text(BEGINSWITH(expression, "(") ? WITHOUTENDS(expression) : expression);
    std::replace_if(text.begin(), text.end(), [](char c) { return c == ',' || c == '+' || c == '-' || c == '*' || c == '/'; }, ' ');
    std::vector<std::string> names;
    for (std::string_view word : WORDS(text))
        if (!ISALLDIGIT(word)) names.emplace_back(word);
    return names;
}

std::vector<std::string> LABELNAMES(std::string_view operand)
{
    if (!ISLABEL(operand)) return {};
    if (isIndexed(UPPERCASE(operand))) return EXTRACTLABEL(withoutLast(FROMPOSITION(operand, 4)));
    return EXTRACTLABEL(operand);
}

std::string SUBSTITUTE(std::string_view expression, std::string_view name, std::string_view value)
{
    if (name.empty()) return std::string(expression);
    std::string result;
    result.reserve(expression.size());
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
    return result;
}
