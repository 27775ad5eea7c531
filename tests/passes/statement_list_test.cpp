/*
 * Checks that StatementList gives back every appended line number and statement through its replay
 * visitor, in order and unchanged, and that a visitor can stop a replay early.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "statement_list.h"

using namespace std::string_literals;

namespace {

using Kept = std::vector<std::pair<int64_t, Statement>>;

// Collects each visited pair. The visitor's return value decides whether the replay goes on: with
// stopAfter 2 it returns true after the first pair and false after the second, so the replay ends
// with two pairs.
Kept replayed(const StatementList& list, size_t stopAfter = SIZE_MAX)
{
    Kept seen;
    list.replay([&](int64_t line, const Statement& statement) {
        seen.emplace_back(line, statement);
        return seen.size() < stopAfter;
    });
    return seen;
}

}  // namespace

TEST(StatementList, ReplaysEveryStatementAsKept)
{
    // The cases cover absent label and comment fields, an empty operand, an operand with a NUL and
    // a high byte, a line number beyond 32 bits, and fields of 300 and 70000 bytes.
    const Kept kept = {
        {1, {std::nullopt, "ORG", "32768", std::nullopt}},
        {7, {"LOOP", "DJNZ", "LOOP", std::nullopt}},
        {8, {"X", "DEFS", "0", std::nullopt}},
        {9, {std::nullopt, "LD", "", "\t"}},
        {130, {std::nullopt, "DEFM", "\"a\0b\xFF\""s, std::nullopt}},
        {5000000000, {std::string(300, 'N'), "DEFB", "1", std::string(70000, ',')}},
    };
    StatementList list;
    EXPECT_TRUE(list.empty());
    for (const auto& [line, statement] : kept) list.append(line, statement);
    EXPECT_FALSE(list.empty());
    EXPECT_EQ(replayed(list), kept);
    // A replay may be ended by its visitor, and run again from the start.
    EXPECT_EQ(replayed(list, 2), Kept(kept.begin(), kept.begin() + 2));
    // A full replay after the stopped one shows that stopping left no position behind.
    EXPECT_EQ(replayed(list), kept);
}
