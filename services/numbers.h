// The two number kinds and the number services. An integer is a signed
// 64-bit whole number; a real is a double. Comparisons use the value with
// its fraction; the fraction is dropped only where a value becomes bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct Number {
    bool real = false;
    int64_t integer = 0;
    double value = 0.0;  // the real's value; unused for an integer

    static Number Integer(int64_t i) { return Number{false, i, 0.0}; }
    static Number Real(double d) { return Number{true, 0, d}; }

    double asDouble() const { return real ? value : static_cast<double>(integer); }
    bool isFinite() const;
    // Comparisons with a whole bound, exact for both kinds.
    bool below(int64_t bound) const;
    bool above(int64_t bound) const;
};

// Reads a decimal number off the front of a text: blanks skipped, then an
// optional sign and digits with one optional point, stopping at anything
// else. No digits read as 0; a digit run too long for 64 bits gives a real.
Number LEADINGNUMBER(std::string_view text);
// Reads leading 0s and 1s as binary, up to the first other byte (0 when the
// text starts with neither). Too many digits for 64 bits give the largest
// integer, which every range test refuses.
int64_t BINARYVALUE(std::string_view text);

// An integer as its digits; a real rounded to hundredths with two decimals.
std::string DECIMALTEXT(const Number& number);
std::string DECIMALTEXT(int64_t number);
// The text of DECIMALTEXT for an integer, held in place, for callers that
// only copy it on: no string is made.
struct DecimalDigits {
    char bytes[20];  // "-9223372036854775808" is the longest
    size_t size = 0;
    std::string_view text() const { return {bytes, size}; }
};
DecimalDigits DECIMALDIGITS(int64_t number);
// Right-aligned in a field of the given width, or width "*" bytes.
std::string DECIMALTEXT(int64_t number, int64_t width);

// The whole part (fraction dropped toward zero) reduced to its low bits, in
// two's complement: never undefined, whatever the value.
uint64_t LOWBITS(const Number& number, int bits);
// The one-byte text of the low 8 bits of the whole part.
std::string BYTECHAR(const Number& number);
std::string BYTECHAR(int64_t number);
