/*
 * Checks the keyword table and the numeric-literal reader. Keywords match in any case, but only
 * against the whole text. Literals are decimal, hex with a 0X prefix or H suffix, or binary with a
 * % prefix or B suffix. LITERALVALUE, ISALLDIGIT and READLITERAL must agree, and values beyond 64
 * bits become the nearest real.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string>

#include "keywords.h"
#include "literals.h"

using namespace std::string_view_literals;

TEST(Keywords, TableHoldsSeventyNineDistinctUpperCaseWords)
{
    // A set drops duplicates, so a size of 79 shows that every word is distinct.
    std::set<std::string_view> words(kKeywords.begin(), kKeywords.end());
    EXPECT_EQ(words.size(), 79u);
    for (auto word : kKeywords) {
        EXPECT_TRUE(ISOPCODE(word)) << word;
        EXPECT_TRUE(std::none_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; })) << word;
    }
    // Each word in any case leads back to its own position.
    for (size_t i = 0; i < kKeywords.size(); ++i) {
        std::string lower(kKeywords[i]);
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(KEYWORDPOSITION(lower), i) << lower;
    }
}

TEST(Keywords, Recognition)
{
    for (const char* word : {"ld", "Ld", "LD", "END", "IM0", "DEFM", "defp", "otdr"}) EXPECT_TRUE(ISOPCODE(word)) << word;
    for (const char* word : {"LD:", "LD\t", "SLL", "DB", "DW", "INCLUDE", "", "SL1", "LDX", "L"})
        EXPECT_FALSE(ISOPCODE(word)) << word;
    // Embedded NUL bytes are part of the compared text, so none of these matches.
    for (std::string_view word : {"\0CP"sv, "CP\0"sv, "\0\0LD"sv, "E\0ND"sv}) EXPECT_FALSE(ISOPCODE(word));
}

TEST(Literals, AcceptedWithTheirValues)
{
    struct Case {
        const char* text;
        int64_t value;
    };
    // An H suffix needs no leading digit, as FFH and EACH show, and the empty text is a literal
    // with value 0. 0XB reads as hex 11 and 1BH as hex 27, not as binary.
    const Case cases[] = {
        {"FFH", 255}, {"CH", 12}, {"BH", 11}, {"ABH", 171}, {"EACH", 3756}, {"0x1f", 31}, {"0X1F", 31},
        {"0XB", 11}, {"1BH", 27}, {"0X1B", 27}, {"1010B", 10}, {"1010b", 10}, {"0B", 0}, {"%1010", 10},
        {"", 0}, {"0", 0}, {"255", 255}, {"ffh", 255}, {"0x0", 0}, {"00012", 12},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(ISALLDIGIT(c.text)) << c.text;
        Number n = LITERALVALUE(c.text);
        EXPECT_FALSE(n.real) << c.text;
        EXPECT_EQ(n.integer, c.value) << c.text;
    }
}

TEST(Literals, Refused)
{
    // A suffix must fit its digits, as 102B and 12B show, and a bare prefix or suffix has no
    // digits. Surrounding whitespace and a sign are both refused.
    for (const char* text : {"0X", "H", "B", "%", "0X1G", "0X1H", "102B", "12B", "AB", "%102", "%1B", "%10H",
                             "-5", "+5", "1.5", " 5", "5 ", "HH", "A", "LOOP", "0x", "5\t"})
        EXPECT_FALSE(ISALLDIGIT(text)) << text;
}

TEST(Literals, BeyondSixtyFourBitsStaysOutOfRange)
{
    // 9223372036854775808 is INT64_MAX plus 1, the first decimal beyond 64 bits.
    const std::string texts[] = {std::string(40, '9'), "0x" + std::string(40, 'F'), std::string(70, '1') + "B",
                                 "%" + std::string(70, '1'), "9223372036854775808"};
    for (const auto& text : texts) {
        ASSERT_TRUE(ISALLDIGIT(text)) << text;
        EXPECT_TRUE(LITERALVALUE(text).above(65535)) << text;
    }
    EXPECT_EQ(LITERALVALUE("9223372036854775807").integer, INT64_MAX);
}

TEST(Literals, BeyondSixtyFourBitsIsTheNearestReal)
{
    const struct {
        std::string text;
        double value;
    } cases[] = {{"9223372036854775808", 0x1p63},
                 {"0x10000000000000000", 0x1p64},
                 {"1" + std::string(64, '0') + "B", 0x1p64},
                 {"%1" + std::string(70, '0'), 0x1p70},
                 {"18446744073709551617", 0x1p64},
                 {"1" + std::string(400, '0'), HUGE_VAL}};
    // 18446744073709551617 is 2**64 plus 1, which a double cannot hold, so the nearest value is
    // 2**64. 400 digits overflow to HUGE_VAL.
    for (const auto& c : cases) {
        Number n = LITERALVALUE(c.text);
        EXPECT_TRUE(n.real) << c.text;
        EXPECT_EQ(n.value, c.value) << c.text;
    }
}

TEST(Literals, ReadLiteralAnswersBothQuestionsAtOnce)
{
    const std::string texts[] = {"FFH", "EACH", "0x1f", "0XB", "1010b", "%1010", "", "00012", "0X", "H", "%1B",
                                 "0X1H", "12B", "-5", "LOOP", std::string(40, '9'), "%" + std::string(70, '1')};
    for (const auto& text : texts) {
        auto value = READLITERAL(text);
        ASSERT_EQ(value.has_value(), ISALLDIGIT(text)) << text;
        if (!value) continue;
        Number expected = LITERALVALUE(text);
        EXPECT_EQ(value->real, expected.real) << text;
        EXPECT_EQ(value->asDouble(), expected.asDouble()) << text;
        EXPECT_EQ(value->integer, expected.integer) << text;
    }
    // A text that is no literal has no value to read.
    EXPECT_EQ(LITERALVALUE("LOOP").integer, 0);
    EXPECT_EQ(LITERALVALUE("0X" + std::string(15, '(')).integer, 0);
}
