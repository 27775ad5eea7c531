/*
 * Checks that ExactTextIndex gives, for an operand, the positions of entries with exactly that
 * text plus every entry without one, in ascending order.
 */
#include <gtest/gtest.h>

#include "rule_index.h"

TEST(RuleIndex, ExactTextIndexKeepsOrderAndListsOtherEntriesEverywhere)
{
    using Exact = std::optional<std::string_view>;
    // A text longer than seven bytes is listed as any entry without one.
    ExactTextIndex index({Exact("A"), std::nullopt, Exact("(HL)"), Exact("A"), Exact("LONGNAME1"), Exact("AF'")});
    using Positions = std::vector<uint16_t>;
    auto of = [&](const OptText& operand) {
        auto list = index.candidates(operand);
        return Positions(list.begin(), list.end());
    };
    // Entries 0 and 3 match; 1 has no text and 4's is too long, so both join every list.
    EXPECT_EQ(of("A"), (Positions{0, 1, 3, 4}));
    EXPECT_EQ(of("(HL)"), (Positions{1, 2, 4}));
    EXPECT_EQ(of("AF'"), (Positions{1, 4, 5}));
    for (const OptText& other : {OptText("B"), OptText("a"), OptText(), OptText("LONGNAME1"), OptText("")})
        EXPECT_EQ(of(other), (Positions{1, 4}));
    EXPECT_TRUE(ExactTextIndex().candidates(OptText("A")).empty());
}
