/*
 * Checks FINDLABEL on a LabelTable. It returns the 1-based position of the first entry whose name
 * matches byte for byte, with ASCII case ignored, and 0 when nothing matches.
 */
#include <gtest/gtest.h>

#include "tables.h"

TEST(Tables, FindLabelGivesFirstMatchWithoutRegardToCase)
{
    LabelTable table;
    EXPECT_EQ(FINDLABEL(table, "X"), 0);
    table.append({"LOOP", 1, 1});
    table.append({"loop", 2, 2});
    // Both entries match, and the first one appended wins, so the result is 1, not 2.
    EXPECT_EQ(FINDLABEL(table, "Loop"), 1);
    EXPECT_EQ(FINDLABEL(table, "LOOP1"), 0);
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
    EXPECT_EQ(FINDLABEL(refs, "\xE4X"), 0);
}

TEST(Tables, ManyEntriesStayFast)
{
    LabelTable table;
    for (int i = 0; i < 50000; ++i) table.append({std::string("L").append(std::to_string(i)), i, i});
    int64_t found = 0;
    for (int round = 0; round < 4; ++round)
        for (int i = 0; i < 50000; ++i) found += FINDLABEL(table, std::string("l").append(std::to_string(i))) > 0;
    // Four rounds of 50000 lookups, each made with the lower-case prefix, must all hit, for 200000
    // in total.
    EXPECT_EQ(found, 200000);
}
