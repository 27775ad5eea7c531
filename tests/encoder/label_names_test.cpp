/*
 * Checks the helpers that find label names in operands. ISLABEL tells an operand involving a label
 * from a register, condition, number, string or indexed form with a numeric displacement.
 * EXTRACTLABEL splits an expression into its non-literal words, LABELNAMES gives the names an
 * operand uses, and SUBSTITUTE puts a value in place of a name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "label_names.h"

using Names = std::vector<std::string_view>;

TEST(LabelNames, LabelExpressions)
{
    // IX followed directly by digits, or a + with nothing after it, is not a label form.
    for (const char* operand : {"A", "a", "hl", "(HL)", "AF'", "(C)", "NZ", "M", "PE", "(IX)", "(IX+5)", "(iy-3)",
                                "(IY-0X10)", "(IX+10H)", "(IX5)", "(IX+)", "(5)", "()", "(0X4000)", "(4000H)", "5",
                                "0x10", "10H", "0X1FH", "%101H", "%101", "\"AB\"", "LBL+\"A\""})
        EXPECT_FALSE(ISLABEL(operand)) << operand;
    // A decimal point, a leading minus, IXH and a primed HL all count as label expressions. So
    // does an indexed form with more text after its closing parenthesis.
    for (const char* operand : {"LBL", "LBL+1", "(LBL)", "(IX+OFS)", "(IXTAB)", "IXH", "HL'", "1.5", "-5", "(IX+5)+1"})
        EXPECT_TRUE(ISLABEL(operand)) << operand;
}

TEST(LabelNames, ExtractedNames)
{
    struct Case {
        const char* expression;
        Names names;
    };
    // Operators, commas and spaces separate words, and parentheses stay attached to them. Literal
    // words such as 10H or 0X1F are dropped, while 10%3 is kept whole.
    const Case cases[] = {
        {"LBL+LBL", {"LBL", "LBL"}},  {"lbl+1", {"lbl"}},
        {"2**3", {}},                 {"((LBL))", {"(LBL)"}},
        {"(LBL", {"LB"}},             {"", {}},
        {"+", {}},                    {"5,6", {}},
        {"10%3", {"10%3"}},           {"A+10H", {"A"}},
        {"LBL*(2+3)", {"LBL", "(2", "3)"}},
        {"(2+3)*LBL", {"3)", "LB"}},  {"(IX+1)", {"IX"}},
        {"A-B/C*D,E F", {"A", "B", "C", "D", "E", "F"}},
        {"0X1F+F", {"F"}},
    };
    for (const auto& c : cases) EXPECT_EQ(EXTRACTLABEL(c.expression), c.names) << c.expression;
}

TEST(LabelNames, NamesAnOperandUses)
{
    struct Case {
        const char* operand;
        Names names;
    };
    // For an indexed operand only the displacement's names are given, and IX followed directly by
    // a name yields that name alone.
    const Case cases[] = {
        {"(IX+OFS)", {"OFS"}},   {"(IX+5)", {}},          {"(IY+OFS+OFS)", {"OFS", "OFS"}},
        {"(iy-ofs*2)", {"ofs"}}, {"(IXTAB)", {"TAB"}},    {"LBL*(2+3)", {"LBL", "(2", "3)"}},
        {"-5", {}},              {"HL", {}},              {"\"A\"", {}},
        {"LBL+1", {"LBL"}},      {"(LBL)", {"LBL"}},      {"(5)", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(LABELNAMES(c.operand), c.names) << c.operand;
}

TEST(LabelNames, SubstitutionReplacesWholeNamesOnly)
{
    struct Case {
        const char* expression;
        const char* name;
        const char* value;
        const char* result;
    };
    // A name is replaced only where it stands whole and in the same case. So A1 leaves A10 alone,
    // lbl stays beside LBL, LBL.5 is untouched, and the F inside 0X1F is not a name.
    const Case cases[] = {
        {"A1+A10", "A1", "5", "5+A10"},
        {"5+A10", "A10", "7", "5+7"},
        {"A10+A1", "A1", "5", "A10+5"},
        {"0X1F+F", "F", "3", "0X1F+3"},
        {"0X10+X", "X", "5", "0X10+5"},
        {"LBL+LBL", "LBL", "100", "100+100"},
        {"(LBL+1)", "LBL", "100", "(100+1)"},
        {"LBL*LBL/LBL-LBL,LBL LBL(LBL)", "LBL", "1", "1*1/1-1,1 1(1)"},
        {"LBLX+XLBL+LBL.5", "LBL", "1", "LBLX+XLBL+LBL.5"},
        {"lbl+LBL", "LBL", "1", "lbl+1"},
        {"AA+AAA+AA", "AA", "1", "1+AAA+1"},
        {"", "LBL", "1", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(SUBSTITUTE(c.expression, c.name, c.value), c.result) << c.expression;
}
