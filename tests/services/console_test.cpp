/*
 * Checks the console's text as CapturedRun collects it, and that the stop calls end a run by
 * throwing, with a program stop told apart from a fatal error.
 */
#include <gtest/gtest.h>

#include "capture.h"
#include "console.h"

TEST(Console, LinesAreWrittenLineFeedFirst)
{
    CapturedRun run;
    WRITETEXT("X");
    STARTLINE();
    STARTLINE({"   16", "=", "SIZE"});
    POSITIONMESSAGE("prog.asm", "Number too big", 12);
    // Each STARTLINE writes its line feed before its content, its fields are joined by single
    // spaces, and the file name in a position message is upper-cased.
    EXPECT_EQ(run.output(), "X\n\n   16 = SIZE\nPROG.ASM: Number too big at line 12\n");
}

TEST(Console, StopsUnwindToTheCaller)
{
    CapturedRun run;
    EXPECT_EQ(stopOf([] { STOPPROGRAM(); }), Stop::Program);
    EXPECT_EQ(stopOf([] { FATALERROR(); }), Stop::Fatal);
    EXPECT_EQ(stopOf([] {}), Stop::None);
}
