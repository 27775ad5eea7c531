/*
 * Checks EXPRESSIONVALUE, which replaces label names in an expression with values from two tables
 * and evaluates the result, under both substitution modes. valueOf runs it inside a captured run.
 * It returns the value's decimal text, or else the output of the run that ended, prefixed with
 * fatal for a fatal stop.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "capture.h"
#include "operand_values.h"
#include "statement_run.h"

namespace {

using Entries = std::vector<std::pair<std::string, int64_t>>;

// The value as DECIMALTEXT shows it, or what the run wrote before it ended
// ("fatal" first for the fatal error).
std::string valueOf(std::string_view text, const LabelTable& first, const LabelTable& second, Substitution how)
{
    CapturedRun run;
    std::string value;
    Stop stop = stopOf([&] { value = DECIMALTEXT(EXPRESSIONVALUE("prog.asm", text, &first, second, 3, how)); });
    if (stop == Stop::None) return value;
    return (stop == Stop::Fatal ? "fatal" : "") + run.output();
}

}  // namespace

TEST(OperandValues, BothSubstitutionsAgreeWithoutParentheses)
{
    struct Case {
        std::string text;
        Entries first, second;
        std::string expected;
    };
    // P comes from the first table (100) although the second holds 5. An undefined name is
    // reported in text order, C before D. An unreadable result is shown with its names already
    // replaced, as 1--2, and BIG*BIG is 1.6e19, beyond 64 bits, so it is real.
    const Case cases[] = {
        {"A1+A10", {}, {{"A1", 1}, {"A10", 10}}, "11"},
        {"A10+A1", {}, {{"A1", 1}, {"A10", 10}}, "11"},
        {"LOOP-loop+Loop", {}, {{"LOOP", 5}}, "5"},
        {"A+A*A", {}, {{"A", 3}}, "12"},
        {"2B+B", {}, {{"2B", 4}, {"B", 1}}, "5"},
        {"B+2B", {}, {{"2B", 4}, {"B", 1}}, "5"},
        {"X/2", {}, {{"X", 7}}, "3.50"},
        {"BASE**2-10H", {}, {{"BASE", 5}}, "9.00"},
        {"P+L", {{"P", 100}}, {{"L", 1}, {"P", 5}}, "101"},
        {"BIG*BIG", {}, {{"BIG", 4000000000}}, "16000000000000000000.00"},
        {"A-B-C+D", {}, {{"A", 1}, {"B", 2}}, "\nPROG.ASM: Undefined label C at line 3\n"},
        {"A--B", {}, {{"A", 1}, {"B", 2}}, "fatal\nPROG.ASM: Invalid expression 1--2 at line 3\n"},
        {"A,B", {}, {{"A", 1}, {"B", 2}}, "fatal\nPROG.ASM: Invalid expression 1,2 at line 3\n"},
    };
    for (const auto& c : cases) {
        const LabelTable first = labelsOf(c.first), second = labelsOf(c.second);
        EXPECT_EQ(valueOf(c.text, first, second, Substitution::NameByName), c.expected) << c.text;
        EXPECT_EQ(valueOf(c.text, first, second, Substitution::OneSweep), c.expected) << c.text;
    }
}
