/*
 * Exercises the operand tests and the rule blocks: within a block, the first group or rule that
 * holds decides the outcome.
 */
#include <gtest/gtest.h>

#include "capture.h"
#include "rule_index.h"
#include "rules.h"

namespace {

// Runs a block on two operands with the file T.ASM and the other inputs fixed.
BlockResult runOn(const Block& block, const OptText& op1, const OptText& op2)
{
    StatementInput in{"T.ASM", 0, op1, op2, 1, nullptr, nullptr};
    return RUNBLOCK(block, in);
}

}  // namespace

TEST(Rules, OperandTests)
{
    EXPECT_TRUE(HOLDS(is("A"), OptText("A")));
    // is compares the whole text, so a trailing space fails.
    EXPECT_FALSE(HOLDS(is("A"), OptText("A ")));
    EXPECT_FALSE(HOLDS(is("A"), OptText()));
    EXPECT_TRUE(HOLDS(begins("(IX"), OptText("(IX+5)")));
    EXPECT_FALSE(HOLDS(begins("(IX"), OptText("(I")));
    // notBegins holds for an absent operand.
    EXPECT_TRUE(HOLDS(notBegins("("), OptText()));
    EXPECT_TRUE(HOLDS(notBegins("("), OptText(" ")));
    EXPECT_TRUE(HOLDS(blank(), OptText("\t")));
    EXPECT_FALSE(HOLDS(notBlank(), OptText()));
    EXPECT_TRUE(HOLDS(any(), OptText()));
}

TEST(Rules, FirstHoldingRuleGivesTheBytes)
{
    Block block = PLAIN({
        {{is("A")}, {is("B")}, {B(0x78)}},
        {{is("A")}, {notBlank(), notBegins("(")}, {B(0x3E), B(0x01)}},
        {{notBlank()}, {}, {B(0xC6)}},
    });
    EXPECT_EQ(runOn(block, "A", "B").bytes, "\x78");
    EXPECT_EQ(runOn(block, "A", "C").bytes, "\x3E\x01");
    // (C) fails the second rule's notBegins, so the third rule, which has no second-operand tests,
    // takes it.
    EXPECT_EQ(runOn(block, "A", "(C)").bytes, "\xC6");
    EXPECT_EQ(runOn(block, std::nullopt, "B").outcome, Outcome::NotRecognized);
}

TEST(Rules, AHoldingGuardWithoutAMatchingRuleIsNotRecognized)
{
    Block block = {
        Group{is("A"), {{{}, {is("B")}, {B(0x78)}}}},
        Group{notBlank(), {{{}, {any()}, {B(0x00)}}}},
    };
    EXPECT_EQ(runOn(block, "A", "B").bytes, "\x78");
    // The first group's guard holds, so the second group is never tried despite its any().
    EXPECT_EQ(runOn(block, "A", "C").outcome, Outcome::NotRecognized);
    EXPECT_EQ(runOn(block, "B", "C").bytes, std::string(1, '\0'));
}

TEST(Rules, AFailingCustomOutputFailsTheRule)
{
    Block block = PLAIN({{{}, {}, {B(0x01), custom([](const StatementInput&) -> std::optional<std::string> { return std::nullopt; })}}});
    // A custom output that gives no text makes the run Failed rather than NotRecognized.
    EXPECT_EQ(runOn(block, "X", std::nullopt).outcome, Outcome::Failed);
}
