// The label listing: the main file's label table after its label pass,
// one right-aligned value and name per line, and nothing compiled.
#include <gtest/gtest.h>

#include "sandbox.h"

// The source sets four labels, and the listing shows them in source order with each value
// right-aligned to five columns. The run lists without compiling, so it ends with exit code 1,
// writes no image and calls no opener.
TEST(Listing, WorkedExampleByteForByte)
{
    Sandbox box;
    box.write("prog.asm", crlf({"ORG 32768", "START LD A,5", "SIZE EQU 16", "RET", "MAX DEFP 100"}));
    RunResult r = box.run({"prog", "/l"});
    EXPECT_EQ(r.output, "KELDO 1.50\n\nprog.asm\n\n32768 = START\n   16 = SIZE\n  100 = MAX");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_FALSE(box.exists("prog.TAP"));
    EXPECT_TRUE(box.openerCalls().empty());
}

// The switch need not stand alone: here it is "x/ly". The traced values are A = 34464 + 65535 =
// 99999, which still fits, then b = 100000 and c = 100000 + 65535 = 165535, which have six digits
// and are shown as stars.
TEST(Listing, ValuesOfSixDigitsAreStars)
{
    Sandbox box;
    box.write("prog.asm", crlf({"ORG 34464", "DEFS 65535", "A DEFS 1", "b", "DEFS 65535", "c"}));
    RunResult r = box.run({"prog", "x/ly"});
    EXPECT_EQ(r.output, echoed("prog.asm") + "\n99999 = A\n***** = b\n***** = c");
}

// DEFW PRINT and DEFB 300 raise no message because a listing runs only the label pass, and the
// "-/l" switch still lists.
TEST(Listing, NoLabelsNoLibrariesNoCode)
{
    Sandbox box;
    box.write("prog.asm", crlf({"ORG 32768", "DEFW PRINT", "DEFB 300"}));
    RunResult r = box.run({"prog", "-/l"});
    EXPECT_EQ(r.output, echoed("prog.asm"));
    EXPECT_EQ(r.exitCode, 1);
}

TEST(Listing, AStopInTheLabelPassListsNothing)
{
    Sandbox box;
    box.write("prog.asm", crlf({"ORG 0", "A NOP", "X EQU LATER", "LATER NOP"}));
    RunResult r = box.run({"prog", "/l"});
    EXPECT_EQ(r.output, echoed("prog.asm", {"PROG.ASM: Undefined label LATER at line 3"}));
    EXPECT_EQ(r.exitCode, 1);
}

// The upper-case /L is not the listing switch, so the file is compiled: the unused label warning
// gives exit 2 and the image is still written.
TEST(Listing, AnUpperCaseSwitchCompiles)
{
    Sandbox box;
    box.write("prog.asm", crlf({"ORG 0", "A NOP"}));
    RunResult r = box.run({"prog", "/L"});
    EXPECT_EQ(r.output, echoed("prog.asm", {"PROG.ASM: Unused label A = 0 at line 2"}));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(box.exists("prog.TAP"));
}
