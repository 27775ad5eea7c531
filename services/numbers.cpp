/*
 * Reads decimal and binary text into numbers, writes numbers back as text, and cuts them down to
 * their low bits. LEADINGNUMBER builds an integer and a double side by side, so it can return the
 * double on a point or an overflow.
 */
#include "numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "text.h"

bool Number::isFinite() const { return !real || std::isfinite(value); }

// Doubles compare exactly with whole bounds that lie well inside 2^53.
bool Number::below(int64_t bound) const { return real ? value < static_cast<double>(bound) : integer < bound; }
bool Number::above(int64_t bound) const { return real ? value > static_cast<double>(bound) : integer > bound; }

Number LEADINGNUMBER(std::string_view text)
{
    size_t pos = 0;
    while (pos < text.size() && ISBLANKBYTE(text[pos])) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';

    bool point = false, overflow = false;
    int64_t whole = 0;
    double value = 0.0, scale = 1.0;
    for (; pos < text.size(); ++pos) {
        char c = text[pos];
        // Only the first point counts; a second one ends the number, so "1.2.3" reads as 1.2.
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        int digit = c - '0';
        if (point) {
            scale /= 10.0;
            value += digit * scale;
        } else {
            // The double keeps growing after the integer overflows: "9223372036854775808" sets
            // overflow on its last digit and returns the real 9.223372036854775808e18.
            value = value * 10.0 + digit;
            if (whole > (std::numeric_limits<int64_t>::max() - digit) / 10) overflow = true;
            else whole = whole * 10 + digit;
        }
    }
    if (point || overflow) return Number::Real(negative ? -value : value);
    return Number::Integer(negative ? -whole : whole);
}

int64_t BINARYVALUE(std::string_view text)
{
    int64_t value = 0;
    for (char c : text) {
        if (c != '0' && c != '1') break;
        // Checked before doubling: 63 ones give the largest integer exactly, and a 64th returns it
        // too.
        if (value > (std::numeric_limits<int64_t>::max() - 1) / 2) return std::numeric_limits<int64_t>::max();
        value = value * 2 + (c - '0');
    }
    return value;
}

DecimalDigits DECIMALDIGITS(int64_t number)
{
    DecimalDigits digits;
    digits.size = static_cast<size_t>(std::to_chars(digits.bytes, digits.bytes + sizeof digits.bytes, number).ptr -
                                      digits.bytes);
    return digits;
}

std::string DECIMALTEXT(int64_t number) { return std::string(DECIMALDIGITS(number).text()); }

std::string DECIMALTEXT(const Number& number)
{
    if (!number.real) return DECIMALTEXT(number.integer);
    // Rounded first, so -0.004 becomes -0.0, which the next line turns into 0.0; the buffer holds
    // the 300-odd bytes of the largest doubles.
    double rounded = std::round(number.value * 100.0) / 100.0;
    if (rounded == 0.0) rounded = 0.0;  // no "-0.00"
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
    return buffer;
}

std::string DECIMALTEXT(int64_t number, int64_t width)
{
    std::string digits = DECIMALTEXT(number);
    // A number too wide gives stars: 1234 at width 3 gives "***" and at width 6 "  1234"; a
    // negative width gives the empty text.
    if (static_cast<int64_t>(digits.size()) > width) return std::string(static_cast<size_t>(std::max<int64_t>(width, 0)), '*');
    return std::string(static_cast<size_t>(width) - digits.size(), ' ') + digits;
}

uint64_t LOWBITS(const Number& number, int bits)
{
    uint64_t mask = bits >= 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1;
    if (!number.real) return static_cast<uint64_t>(number.integer) & mask;
    if (!std::isfinite(number.value)) return 0;
    double modulus = std::ldexp(1.0, bits);
    // fmod keeps the value's sign: -1 with 8 bits gives -1, then 255 after the add.
    double reduced = std::fmod(std::trunc(number.value), modulus);  // exact, |reduced| < 2^bits
    if (reduced < 0) reduced += modulus;
    return static_cast<uint64_t>(reduced) & mask;
}

std::string BYTECHAR(const Number& number) { return std::string(1, static_cast<char>(LOWBITS(number, 8))); }

std::string BYTECHAR(int64_t number) { return BYTECHAR(Number::Integer(number)); }
