#include "number_notations.h"

#include <utility>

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

// Every such prefix becomes "0x", but only when the operand begins with one,
// directly or after an opening parenthesis.
std::string prefixToHex(std::string text, char prefix)
{
    const char marked[] = {'(', prefix};
    std::string_view mark(&prefix, 1);
    if (BEGINSWITH(text, mark) || BEGINSWITH(text, std::string_view(marked, 2))) return REPLACEALL(text, mark, "0x");
    return text;
}

// The suffix letters count in upper case only: "4000h" reaches the encoder
// as written.
std::string hexSuffixToPrefix(std::string text)
{
    if (!ISALLDIGIT(text) || !ENDSWITH(text, "H")) return text;
    text.pop_back();
    text.insert(0, "0x");
    return text;
}

// "0x1B" is a literal ending in "B" too: it stays hexadecimal.
std::string binarySuffixToDecimal(std::string text)
{
    std::string_view digits = FIRSTBYTES(text, static_cast<int64_t>(text.size()) - 1);
    if (ISALLDIGIT(text) && ENDSWITH(text, "B") && isBinaryDigits(digits)) return DECIMALTEXT(BINARYVALUE(digits));
    return text;
}

std::string binaryPrefixToDecimal(std::string text)
{
    if (ISALLDIGIT(text) && BEGINSWITH(text, "%")) return DECIMALTEXT(BINARYVALUE(FROMPOSITION(text, 2)));
    return text;
}

}  // namespace

std::string NUMBERNOTATIONS(std::string_view operand)
{
    std::string text(operand);
    for (char prefix : {'#', '&', '$'}) text = prefixToHex(std::move(text), prefix);
    text = hexSuffixToPrefix(std::move(text));
    text = binarySuffixToDecimal(std::move(text));
    return binaryPrefixToDecimal(std::move(text));
}
