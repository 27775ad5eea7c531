/*
 * Checks the expression reader. READEXPRESSION parses a text into an optional number that is
 * either a 64-bit integer or a real. EVALUATE ends the run on a text it cannot read, and
 * DECIMALTEXT shows which kind a value is. The cases pin down precedence, when results turn real,
 * the literal notations read inside expressions, and which texts are refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "capture.h"
#include "expressions.h"
#include "numbers.h"

namespace {

// real decides which field of the result is compared, and that field is compared exactly against
// value.
struct Case {
    std::string text;
    bool real;
    double value;  // exact for every integer case below
};

}  // namespace

TEST(Expressions, ValuesAndKinds)
{
    // ** is read from the left, so 2**3**2 is (2**3)**2 = 64. A sign binds tighter than **, so
    // -2**2 is 4, and ** always gives a real. EACH is read as an H-suffixed hex literal, 3756, so
    // EACH+1 is 3757.
    const Case cases[] = {
        // Precedence and grouping: signs, then **, then * and /, then + and -; all from the left.
        {"2**3**2", true, 64},       {"-2**2", true, 4},         {"-2**3", true, -8},
        {"2**-1", true, 0.5},        {"2*3**2", true, 18},       {"2**3*2", true, 16},
        {"2**3", true, 8},           {"-2**2*3", true, 12},      {"3*-2**2", true, 12},
        {"1-2**2", true, -3},        {"8-2-2", false, 4},        {"8/2/2", false, 2},
        {"1+2*3", false, 7},         {"(1+2)*3", false, 9},      {"(5)", false, 5},
        {"((5))", false, 5},         {"2*(3+(4-1))", false, 12}, {" 5 +\t3 ", false, 8},
        // Division stays whole only when it comes out even.
        {"512/2", false, 256},       {"601/2", true, 300.5},     {"-7/2", true, -3.5},
        {"6/3", false, 2},           {"7/2", true, 3.5},         {"29/100*100", true, 29.0 / 100.0 * 100.0},
        {"-6/-3", false, 2},         {"7/2*2", true, 7},
        // Signs.
        {"5+-3", false, 2},          {"-+5", false, -5},         {"5*-1", false, -5},
        {"2*-3", false, -6},         {"-+-+-5", false, -5},      {"+5", false, 5},
        // Every notation, read where it stands, letters in either case.
        {"0X1F+1", false, 32},       {"0x1f+1", false, 32},      {"1FH*2", false, 62},
        {"%101+1", false, 6},        {"101B", false, 5},         {"EACH+1", false, 3757},
        {"%101*2", false, 10},       {"10h-0b", false, 16},
        // Integers that would leave 64 bits become reals; the rest stays whole.
        {"9223372036854775807+1", true, 9223372036854775808.0},
        {"-9223372036854775807-1", false, -9223372036854775807.0 - 1},
        {"(-9223372036854775807-1)/-1", true, 9223372036854775808.0},
        {"-(-9223372036854775807-1)", true, 9223372036854775808.0},
        {"(0-9223372036854775807)-2", true, -9223372036854775809.0},
        {"4294967296*4294967296", true, 18446744073709551616.0},
        {"(9223372036854775807+1)/2", true, 4611686018427387904.0},
    };
    for (const auto& c : cases) {
        auto value = READEXPRESSION(c.text);
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(value->real, c.real) << c.text;
        if (c.real) EXPECT_EQ(value->value, c.value) << c.text;
        else EXPECT_EQ(static_cast<double>(value->integer), c.value) << c.text;
    }
    // INT64_MIN stays an integer when built as -INT64_MAX minus 1, whereas negating it or dividing
    // it by -1 turns the result real.
    EXPECT_EQ(READEXPRESSION("-9223372036854775807-1")->integer, INT64_MIN);
}

TEST(Expressions, KindShowsInTheDecimalText)
{
    // A real shows two decimals even when it is whole, and an integer shows none.
    EXPECT_EQ(DECIMALTEXT(*READEXPRESSION("2**3")), "8.00");
    EXPECT_EQ(DECIMALTEXT(*READEXPRESSION("512/2")), "256");
    EXPECT_EQ(DECIMALTEXT(*READEXPRESSION("601/2")), "300.50");
}

TEST(Expressions, UnreadableTexts)
{
    // Two minus signs in a row are refused, while alternating signs are read. A name, a decimal
    // point or an operator such as % or ^ makes the text unreadable.
    const std::string texts[] = {
        "", " ", "5/0", "5/(1-1)", "5/(1/2-1/2)", "5,6", "START", "1.5", "7%2", "2^3", "(5", "5)", "5+", "*5",
        "5 5", "5--3", "5++3", "--5", "0X", "0X+1", "()", "2***3", "(5)(5)", "5(5)", "\"A\"", "1**",
        // Results that are not finite numbers.
        "0**-1", "10**400", "(0-8)**(1/2)", "10**308*10", "1" + std::string(400, '0'),
        // Nesting deeper than the reader takes.
        std::string(300, '(') + "1" + std::string(300, ')'),
    };
    for (const auto& text : texts) EXPECT_FALSE(READEXPRESSION(text)) << text;
}

TEST(Expressions, LongRunsAreRead)
{
    std::string signs;
    // 100000 signs containing an even number of minus signs give 1, so a long run of signs is
    // read. 200 nested parentheses are read, while the 300 above are refused.
    for (int i = 0; i < 50000; ++i) signs += "-+";
    EXPECT_EQ(READEXPRESSION(signs + "1")->integer, 1);
    EXPECT_EQ(READEXPRESSION(std::string(200, '(') + "1" + std::string(200, ')'))->integer, 1);
}

TEST(Expressions, EvaluateEndsTheRunOnAnUnreadableText)
{
    CapturedRun run;
    // A readable text returns its value. An unreadable one ends the run with Stop::Fatal after
    // writing the text with the upper-cased file name and the given line.
    EXPECT_EQ(EVALUATE("prog.asm", "1+2", 12).integer, 3);
    EXPECT_EQ(stopOf([] { EVALUATE("prog.asm", "5/0", 12); }), Stop::Fatal);
    EXPECT_EQ(run.output(), "\nPROG.ASM: Invalid expression 5/0 at line 12\n");
}
