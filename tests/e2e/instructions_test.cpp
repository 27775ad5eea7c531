// Instruction forms whose meaning depends on the whole way from source line
// to tape: the scanner's notations and the label pass.
#include <gtest/gtest.h>

#include "sandbox.h"
#include "tape_code.h"

TEST(Instructions, LoadingSpFromALabelThatBeginsWithARegisterName)
{
    Sandbox box;
    box.write("prog.asm", crlf({"ORG 32768", " LD SP,HLTOP", "HLTOP NOP"}));
    const RunResult run = box.run({"prog.asm"});
    EXPECT_EQ(run.output, echoed("prog.asm"));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(toHex(codeOfTape(box.read("prog.TAP"))), "31 03 80 00");
}

TEST(Instructions, UndocumentedFormsAsWrittenInASource)
{
    for (const char* line : {" SLL B", " RST 38H", " RST #38", " IN F,(C)", " LD IXH,5"}) {
        Sandbox box;
        box.write("prog.asm", crlf({"ORG 32768", line}));
        const RunResult run = box.run({"prog.asm"});
        EXPECT_EQ(run.exitCode, 1) << line;
        EXPECT_EQ(run.output, echoed("prog.asm", {"PROG.ASM: Statement not recognized at line 2"})) << line;
        EXPECT_FALSE(box.exists("prog.TAP")) << line;
    }
}
