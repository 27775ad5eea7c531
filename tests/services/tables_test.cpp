/*
 * Checks FINDLABEL on a LabelTable. It gives the 1-based position of the first entry whose name
 * equals the sought one with ASCII letters compared without case, and 0 when none does. The cases
 * cover NUL and high bytes, 50000 entries, and names of every length up to 19.
 */
#include <gtest/gtest.h>

#include "tables.h"

TEST(Tables, FindLabelGivesFirstMatchWithoutRegardToCase)
{
    LabelTable table;
    EXPECT_EQ(FINDLABEL(table, "X"), 0);
    table.append({"LOOP", 1, 1});
    table.append({"loop", 2, 2});
    // Both "LOOP" and "loop" match, and the earlier one, at position 1, wins.
    EXPECT_EQ(FINDLABEL(table, "Loop"), 1);
    EXPECT_EQ(FINDLABEL(table, "LOOP1"), 0);
    // Names must match in full, so a longer name or one with a trailing space finds nothing.
    EXPECT_EQ(FINDLABEL(table, "LOOP "), 0);
    table.append({"late", 3, 3});
    EXPECT_EQ(FINDLABEL(table, "LATE"), 3);
    EXPECT_EQ(table.at(3).value, 3);
}

TEST(Tables, NamesAreBytes)
{
    LabelTable refs;
    refs.append({std::string("A\0B", 3), 1, 1});
    refs.append({"\xC4x", 2, 2});
    EXPECT_EQ(FINDLABEL(refs, std::string("a\0b", 3)), 1);
    EXPECT_EQ(FINDLABEL(refs, "A"), 0);
    EXPECT_EQ(FINDLABEL(refs, "\xC4X"), 2);
    // Only ASCII letters fold case. 0xC4 matches itself with x in either case, but 0xE4, which
    // differs from it only in bit 5, finds nothing.
    EXPECT_EQ(FINDLABEL(refs, "\xE4X"), 0);
}

TEST(Tables, EachOfManyEntriesIsFoundAtItsPositionInAnyCase)
{
    LabelTable table;
    for (int i = 0; i < 50000; ++i) table.append({std::string("L").append(std::to_string(i)), i, i});
    int64_t found = 0;
    for (int round = 0; round < 4; ++round)
        for (int i = 0; i < 50000; ++i) found += FINDLABEL(table, std::string("l").append(std::to_string(i))) == i + 1;
    EXPECT_EQ(found, 200000);
}

TEST(Tables, NamesOfEveryLengthDifferInAnyByte)
{
    // Each name of length 0 to 19 and each of its bytes: the name with that
    // byte changed in case is the same name, with it changed otherwise a
    // different one, also where only bit 5 tells them apart ("@" and "`").
    LabelTable table;
    std::string base = "abcdefghij@klmnopqrs";
    // Entry n holds the first n bytes of base, so the empty name is at position 1 and each name's
    // position is its length plus 1.
    for (size_t n = 0; n < base.size(); ++n) table.append({base.substr(0, n), static_cast<int64_t>(n), 1});
    for (size_t n = 0; n < base.size(); ++n) {
        std::string name = base.substr(0, n);
        ASSERT_EQ(FINDLABEL(table, name), static_cast<int64_t>(n) + 1) << name;
        for (size_t i = 0; i < n; ++i) {
            std::string other = name;
            // Subtracting 32 upper-cases a lowercase letter. '@' is swapped with '`', which
            // differs from it only in bit 5 but is no letter, so that name must not match.
            other[i] = other[i] == '@' ? '`' : static_cast<char>(other[i] - 32);
            EXPECT_EQ(FINDLABEL(table, other), other[i] == '`' ? 0 : static_cast<int64_t>(n) + 1) << other;
            // base holds no '#', so a name with one can match no entry.
            other[i] = '#';
            EXPECT_EQ(FINDLABEL(table, other), 0) << other;
        }
    }
}
