#include "literals.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "text.h"

namespace {

enum class Notation { None, HexPrefix, HexSuffix, BinarySuffix, BinaryPrefix, Decimal };

// Each test its own type, so that every use of all() tests inline.
constexpr auto isHexDigit = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
};
constexpr auto isBinaryDigit = [](char c) { return c == '0' || c == '1'; };
constexpr auto isDecimal = [](char c) { return c >= '0' && c <= '9'; };

template <typename Test>
bool all(std::string_view digits, Test test)
{
    return std::all_of(digits.begin(), digits.end(), test);
}

struct Shape {
    Notation notation;
    std::string_view digits;
    int base;
};

// Which notation decides the text, and its digits.
Shape shapeOf(std::string_view text)
{
    auto upper = [&](size_t i) { return static_cast<char>(text[i] >= 'a' && text[i] <= 'z' ? text[i] - 32 : text[i]); };
    size_t n = text.size();
    if (n >= 2 && text[0] == '0' && upper(1) == 'X') {
        auto digits = text.substr(2);
        return {!digits.empty() && all(digits, isHexDigit) ? Notation::HexPrefix : Notation::None, digits, 16};
    }
    if (n >= 1 && upper(n - 1) == 'H') {
        auto digits = text.substr(0, n - 1);
        return {!digits.empty() && all(digits, isHexDigit) ? Notation::HexSuffix : Notation::None, digits, 16};
    }
    if (n >= 1 && upper(n - 1) == 'B') {
        auto digits = text.substr(0, n - 1);
        return {!digits.empty() && all(digits, isBinaryDigit) ? Notation::BinarySuffix : Notation::None, digits, 2};
    }
    if (n >= 1 && text[0] == '%') {
        auto digits = text.substr(1);
        return {!digits.empty() && all(digits, isBinaryDigit) ? Notation::BinaryPrefix : Notation::None, digits, 2};
    }
    return {all(text, isDecimal) ? Notation::Decimal : Notation::None, text, 10};
}

int digitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

// The double nearest to the digits, which from_chars rounds correctly;
// binary digits are read as the hexadecimal digits they group into.
double nearestReal(std::string_view digits, int base)
{
    std::string text(digits);
    if (base == 2) {
        text.insert(0, (4 - text.size() % 4) % 4, '0');
        std::string hex;
        for (size_t i = 0; i < text.size(); i += 4)
            hex += "0123456789ABCDEF"[(text[i] - '0') * 8 + (text[i + 1] - '0') * 4 + (text[i + 2] - '0') * 2 +
                                      (text[i + 3] - '0')];
        text = std::move(hex);
    }
    double value = 0.0;
    auto format = base == 10 ? std::chars_format::general : std::chars_format::hex;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value, format);
    return result.ec == std::errc::result_out_of_range ? HUGE_VAL : value;
}

// The digits' value in their base; a value beyond the 64-bit range is the
// nearest real. Up to 15 digits of any base fit without a test.
Number valueOf(const Shape& shape)
{
    int64_t whole = 0;
    if (shape.digits.size() <= 15) {
        for (char c : shape.digits) whole = whole * shape.base + digitValue(c);
        return Number::Integer(whole);
    }
    for (char c : shape.digits)
        if (__builtin_mul_overflow(whole, shape.base, &whole) || __builtin_add_overflow(whole, digitValue(c), &whole))
            return Number::Real(nearestReal(shape.digits, shape.base));
    return Number::Integer(whole);
}

}  // namespace

bool ISALLDIGIT(std::string_view text)
{
    // Every literal begins with a hexadecimal digit or "%", so the first
    // byte alone turns most names away.
    if (!text.empty() && !isHexDigit(text[0]) && text[0] != '%') return false;
    return shapeOf(text).notation != Notation::None;
}

Number LITERALVALUE(std::string_view text) { return valueOf(shapeOf(text)); }

std::optional<Number> READLITERAL(std::string_view text)
{
    // Decimal digits alone meet no other notation's entry condition, so the
    // most common literal is read in one sweep; 18 digits always fit.
    if (text.size() <= 18) {
        int64_t whole = 0;
        size_t i = 0;
        while (i < text.size() && isDecimal(text[i])) whole = whole * 10 + (text[i++] - '0');
        if (i == text.size()) return Number::Integer(whole);
    }
    Shape shape = shapeOf(text);
    if (shape.notation == Notation::None) return std::nullopt;
    return valueOf(shape);
}
