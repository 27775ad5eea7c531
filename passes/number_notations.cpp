#include "number_notations.h"

#include "literals.h"
#include "numbers.h"
#include "text.h"

namespace {

bool isBinaryDigits(std::string_view digits)
{
    for (char c : digits)
        if (c != '0' && c != '1') return false;
    return true;
}

// The hexadecimal prefix ("#", "&" or "$") that the operand begins with,
// directly or after an opening parenthesis; empty when there is none.
std::string_view leadingPrefix(std::string_view operand)
{
    std::string_view first = operand.substr(BEGINSWITH(operand, "(") ? 1 : 0, 1);
    return first == "#" || first == "&" || first == "$" ? first : std::string_view();
}

// Every prefix of the kind that the operand begins with becomes "0x". Once
// one kind is rewritten the operand begins with "0x", so no second kind
// ever is.
std::string prefixesToHex(std::string_view operand)
{
    std::string_view prefix = leadingPrefix(operand);
    if (!prefix.empty()) return REPLACEALL(operand, prefix, "0x");
    return std::string(operand);
}

}  // namespace

bool HASNUMBERNOTATION(std::string_view operand)
{
    return !leadingPrefix(operand).empty() || BEGINSWITH(operand, "%") || ENDSWITH(operand, "H") ||
           ENDSWITH(operand, "B");
}

std::string NUMBERNOTATIONS(std::string_view operand)
{
    if (!HASNUMBERNOTATION(operand)) return std::string(operand);
    std::string text = prefixesToHex(operand);
    // The rules below take only an operand that is one literal as a whole,
    // ending in an upper-case "H" or "B" or beginning with "%"; each of them
    // leaves a text that no other one takes.
    const bool hexSuffix = ENDSWITH(text, "H"), binarySuffix = ENDSWITH(text, "B");
    if (!(hexSuffix || binarySuffix || BEGINSWITH(text, "%")) || !ISALLDIGIT(text)) return text;
    if (hexSuffix) return "0x" + std::string(FIRSTBYTES(text, static_cast<int64_t>(text.size()) - 1));
    if (binarySuffix) {
        // "0x1B" is a literal ending in "B" too: it stays hexadecimal.
        std::string_view digits = FIRSTBYTES(text, static_cast<int64_t>(text.size()) - 1);
        return isBinaryDigits(digits) ? DECIMALTEXT(BINARYVALUE(digits)) : text;
    }
    return DECIMALTEXT(BINARYVALUE(FROMPOSITION(text, 2)));
}
