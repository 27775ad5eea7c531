/*
 * Checks the number services. These are LEADINGNUMBER reading a number at the start of a text,
 * BINARYVALUE, the decimal formatting of DECIMALTEXT and DECIMALDIGITS, BYTECHAR and LOWBITS
 * keeping low bits of integer and real values, and Number's above and below range tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "numbers.h"

using namespace std::string_literals;

TEST(Numbers, LeadingNumber)
{
    struct Case {
        const char* text;
        double value;
        bool real;
    };
    // Leading and trailing blanks are allowed, and a sign counts only directly before digits.
    // Reading stops at the first character that cannot go on the number, so "1.2.3" gives 1.2,
    // "12H" gives 12 and "1010B" gives 1010. A bracket first, or a lone or spaced sign, gives 0.
    const Case cases[] = {
        {"-5", -5, false}, {" +7 ", 7, false}, {"1.5", 1.5, true}, {".5", 0.5, true},
        {"1.2.3", 1.2, true}, {"- 5", 0, false}, {"-", 0, false}, {"", 0, false},
        {"65536", 65536, false}, {"0x10000", 0, false}, {"12H", 12, false}, {"1010B", 1010, false},
        {"(5)", 0, false}, {"\t-128)", -128, false},
    };
    for (const auto& c : cases) {
        Number n = LEADINGNUMBER(c.text);
        EXPECT_EQ(n.real, c.real) << c.text;
        EXPECT_DOUBLE_EQ(n.asDouble(), c.value) << c.text;
    }
}

TEST(Numbers, LeadingNumberBeyondRangeStaysOutOfRange)
{
    std::string digits(400, '9');
    // 400 nines fit no integer, yet the result still lies outside the byte range on the correct
    // side instead of wrapping.
    EXPECT_TRUE(LEADINGNUMBER(digits).above(127));
    EXPECT_TRUE(LEADINGNUMBER("-" + digits).below(-128));
    // Twenty nines exceed INT64_MAX, which has 19 digits, and the value still compares above
    // 65535.
    EXPECT_TRUE(LEADINGNUMBER("99999999999999999999").above(65535));
}

TEST(Numbers, BinaryValue)
{
    EXPECT_EQ(BINARYVALUE("1010"), 10);
    // Binary digits are read up to the first other byte, so "102" gives binary 10 = 2 and "11B"
    // gives 3. A first byte that is not 0 or 1, or an empty text, gives 0.
    EXPECT_EQ(BINARYVALUE("102"), 2);
    EXPECT_EQ(BINARYVALUE("11B"), 3);
    EXPECT_EQ(BINARYVALUE("0x1"), 0);
    EXPECT_EQ(BINARYVALUE("3"), 0);
    EXPECT_EQ(BINARYVALUE(" 1"), 0);
    EXPECT_EQ(BINARYVALUE(""), 0);
    // 200 ones exceed 64 bits, yet the result still compares above 65535.
    EXPECT_GT(BINARYVALUE(std::string(200, '1')), 65535);
}

TEST(Numbers, DecimalText)
{
    EXPECT_EQ(DECIMALTEXT(0), "0");
    EXPECT_EQ(DECIMALTEXT(-5), "-5");
    EXPECT_EQ(DECIMALTEXT(32768), "32768");
    // Reals print with two decimals. 28.999999999999996 rounds up to 29.00, and -0.001 prints as
    // "0.00" with no minus sign.
    EXPECT_EQ(DECIMALTEXT(Number::Real(255.5)), "255.50");
    EXPECT_EQ(DECIMALTEXT(Number::Real(8)), "8.00");
    EXPECT_EQ(DECIMALTEXT(Number::Real(-3.5)), "-3.50");
    EXPECT_EQ(DECIMALTEXT(Number::Real(28.999999999999996)), "29.00");
    EXPECT_EQ(DECIMALTEXT(Number::Real(-0.001)), "0.00");
    EXPECT_EQ(DECIMALTEXT(Number::Integer(INT64_MIN)), "-9223372036854775808");
    // The width form pads on the left, and fills the width with asterisks when the digits do not
    // fit: 100000 has six digits for a width of five.
    EXPECT_EQ(DECIMALTEXT(16, 5), "   16");
    EXPECT_EQ(DECIMALTEXT(32768, 5), "32768");
    EXPECT_EQ(DECIMALTEXT(100000, 5), "*****");
}

TEST(Numbers, DecimalDigitsInPlace)
{
    const struct {
        int64_t number;
        std::string_view text;
    } cases[] = {{0, "0"}, {-5, "-5"}, {32768, "32768"}, {INT64_MAX, "9223372036854775807"},
                 {INT64_MIN, "-9223372036854775808"}};
    // INT64_MIN has no positive int64_t counterpart, so this is the case where negating before
    // formatting would overflow.
    for (const auto& c : cases) EXPECT_EQ(DECIMALDIGITS(c.number).text(), c.text) << c.text;
}

TEST(Numbers, ByteChar)
{
    // A real is cut toward zero and then its low 8 bits kept: 253.5 gives 253 = 0xFD, and -2.9
    // gives -2, that is 0xFE. -300 and -44 both leave 212 = 0xD4 modulo 256.
    EXPECT_EQ(BYTECHAR(Number::Real(253.5)), "\xFD");
    EXPECT_EQ(BYTECHAR(Number::Real(2.9)), "\x02");
    EXPECT_EQ(BYTECHAR(Number::Real(-2.9)), "\xFE");
    EXPECT_EQ(BYTECHAR(-300), "\xD4");
    EXPECT_EQ(BYTECHAR(-44), "\xD4");
    EXPECT_EQ(BYTECHAR(65535), "\xFF");
    EXPECT_EQ(BYTECHAR(256), "\0"s);
    EXPECT_EQ(BYTECHAR(-1), "\xFF");
    // INT64_MIN has zero low bits, and 1e300 likewise gives a zero byte.
    EXPECT_EQ(BYTECHAR(INT64_MIN), "\0"s);
    EXPECT_EQ(BYTECHAR(Number::Real(1e300)), "\0"s);
    // -70000 plus 2*65536 is 61072 = 0xEE90. 300.75 keeps 300 after the fraction is cut, and
    // infinity gives 0.
    EXPECT_EQ(LOWBITS(Number::Real(-70000), 16), 0xEE90u);
    EXPECT_EQ(LOWBITS(Number::Real(300.75), 16), 300u);
    EXPECT_EQ(LOWBITS(Number::Real(INFINITY), 16), 0u);
}

TEST(Numbers, RangeComparisons)
{
    EXPECT_TRUE(Number::Real(255.5).above(255));
    EXPECT_FALSE(Number::Real(255.0).above(255));
    EXPECT_TRUE(Number::Real(-0.5).below(0));
    EXPECT_TRUE(Number::Integer(-129).below(-128));
    EXPECT_FALSE(Number::Integer(-128).below(-128));
}
