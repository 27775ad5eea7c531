// The label pass, seen through the label listing and the messages of a
// compile: labels, EQU and DEFP names, clashes, and where the pass ends.
#include <gtest/gtest.h>

#include "sandbox.h"

namespace {

RunResult listing(Sandbox& box, const std::vector<std::string>& lines)
{
    box.write("prog.asm", crlf(lines));
    return box.run({"prog", "/l"});
}

std::string listed(const std::vector<std::string>& messages, const std::string& lines)
{
    return echoed("prog.asm", messages) + lines;
}

}  // namespace

// Traced: START is 32768, three DEFB bytes put here at 32771, and SIZE is HERE-START, 3, so HERE
// finds the label written as here. S2 reserves 3 bytes, so NEXT is 32774, and NEXT ORG NEXT+16
// moves AFTER to 32790. The DEFP name MAX is listed after every label and EQU, and nothing after
// END is listed.
TEST(LabelPass, EntersLabelsAtTheLocationCounterThenEquThenParameters)
{
    Sandbox box;
    RunResult r = listing(box, {"START ORG 32768", "MAX DEFP 100", "DEFB 1,2,3", "here", "SIZE EQU HERE-START",
                                "S2 DEFS SIZE", "NEXT ORG NEXT+16", "AFTER DEFM \"Hi\"", "LAST END", "LATER NOP"});
    EXPECT_EQ(r.output, listed({}, "\n32768 = START"
                                   "\n32771 = here"
                                   "\n    3 = SIZE"
                                   "\n32771 = S2"
                                   "\n32774 = NEXT"
                                   "\n32790 = AFTER"
                                   "\n  100 = MAX"));
    EXPECT_EQ(r.exitCode, 1);
}

TEST(LabelPass, LinesAfterEndAreNeverScanned)
{
    Sandbox box;
    // The lowercase end still stops the pass, so the unfinished DEFB and the unterminated string
    // would be refused if scanned, yet the run exits 0.
    box.write("prog.asm", crlf({"ORG 32768", "DEFB 1", "end", "DEFB 1,", "\"unterminated"}));
    RunResult r = box.run({"prog"});
    EXPECT_EQ(r.output, echoed("prog.asm"));
    EXPECT_EQ(r.exitCode, 0);
}

TEST(LabelPass, RefusedDefinitionsKeepWhatCameBefore)
{
    struct Case {
        std::vector<std::string> lines;
        std::string message;
        std::string listed;
    };
    const Case cases[] = {
        {{"ORG 0", "loop NOP", "LOOP NOP"}, "PROG.ASM: Label already defined LOOP at line 3", "\n    0 = loop"},
        {{"ORG 0", "A NOP", "a EQU 5"}, "PROG.ASM: Label already defined A at line 3", "\n    0 = A"},
        {{"ORG 0", "P DEFP 1", "p DEFP 2"}, "PROG.ASM: Label already defined P at line 3", ""},
        {{"ORG 0", "A NOP", "A DEFP 2"}, "PROG.ASM: Label already defined A at line 3", "\n    0 = A"},
        {{"ORG 0", "EQU 5"}, "PROG.ASM: Statement not recognized at line 2", ""},
        {{"ORG 0", "X DEFP"}, "PROG.ASM: Statement not recognized at line 2", ""},
        {{"ORG 0", "X EQU 1,2"}, "PROG.ASM: Statement not recognized at line 2", ""},
        {{"ORG 0", "N DEFP 3", "A NOP", "B NOP", "N NOP"}, "PROG.ASM: Label already defined N at line 2",
         "\n    0 = A\n    1 = B\n    2 = N"},
        {{"ORG 0", "A NOP", "B NOP", "DEFB 1,"}, "PROG.ASM: Statement not recognized at line 4",
         "\n    0 = A\n    1 = B"},
    };
    for (const auto& c : cases) {
        Sandbox box;
        RunResult r = listing(box, c.lines);
        EXPECT_EQ(r.output, listed({c.message}, c.listed)) << c.message;
        EXPECT_EQ(r.exitCode, 1);
    }
}

TEST(LabelPass, ParametersCopiedBeforeAClashAreListed)
{
    Sandbox box;
    RunResult r = listing(box, {"ORG 0", "P1 DEFP 1", "P2 DEFP 2", "P3 DEFP 3", "P2 NOP"});
    // P1 is copied and listed after the labels. The clash on P2 is reported at its DEFP line, 3,
    // and P3 is never reached.
    EXPECT_EQ(r.output, listed({"PROG.ASM: Label already defined P2 at line 3"}, "\n    0 = P2\n    1 = P1"));
}

TEST(LabelPass, EquDefpAndDefsSeeOnlyWhatCameBefore)
{
    const std::pair<std::string, std::string> cases[] = {
        {"X EQU X+1", "X"}, {"X DEFP Y", "Y"}, {"DEFS LATER", "LATER"}};
    for (const auto& [line, name] : cases) {
        Sandbox box;
        RunResult r = listing(box, {"ORG 0", line, "Y NOP", "LATER NOP"});
        // No listing follows the message: a name that is used before it is defined ends the pass
        // with only the echo and the error.
        EXPECT_EQ(r.output, echoed("prog.asm", {"PROG.ASM: Undefined label " + name + " at line 2"})) << line;
        EXPECT_EQ(r.exitCode, 1);
    }
}

TEST(LabelPass, ValuesWrapToSixteenBits)
{
    Sandbox box;
    RunResult r = listing(box, {"ORG 0", "M EQU -1", "H EQU 7/2", "Q DEFP 0x10", "DEFW M,H"});
    // -1 wraps to 65535, 7/2 divides to 3 with no fraction, and 0x10 is read as 16.
    EXPECT_EQ(r.output, listed({}, "\n65535 = M\n    3 = H\n   16 = Q"));
}
