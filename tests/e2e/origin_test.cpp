// The load address from the first statement: what it must be, the values
// it takes, and the messages when it is not there.
#include <gtest/gtest.h>

#include "sandbox.h"
#include "tape.h"

// A file with only comments and blank lines gives the message without a file name or line. Any
// other statement before ORG is reported at its own line. A malformed first statement reports the
// syntax error instead of "ORG not found".
TEST(Origin, FirstStatementMustBeAValidOrg)
{
    struct Case {
        std::vector<std::string> lines;
        std::string message;
    };
    // 70000 is above 65535, 65535.5 has a fraction, and a bare ORG has no operand, so all three
    // give "Invalid ORG".
    const Case cases[] = {
        {{"; only a comment", "", "   ; another"}, "ORG not found"},
        {{"", "NOP", "ORG 32768"}, "PROG.ASM: ORG not found at line 2"},
        {{"END", "ORG 32768"}, "PROG.ASM: ORG not found at line 1"},
        {{"ORG 70000"}, "PROG.ASM: Invalid ORG at line 1"},
        {{"ORG 65535.5"}, "PROG.ASM: Invalid ORG at line 1"},
        {{"ORG"}, "PROG.ASM: Invalid ORG at line 1"},
        {{"DEFB 1,", "ORG 0"}, "PROG.ASM: Statement not recognized at line 1"},
    };
    for (const auto& c : cases) {
        Sandbox box;
        box.write("prog.asm", crlf(c.lines));
        RunResult r = box.run({"prog"});
        EXPECT_EQ(r.output, echoed("prog.asm", {c.message})) << c.message;
        EXPECT_EQ(r.exitCode, 1) << c.message;
        EXPECT_FALSE(box.exists("prog.TAP")) << c.message;
    }
}

// The address is wrapped into 0..65535 and its fraction is dropped downward: -5 gives 65531, 5/2
// gives 2, and -5/2 = -2.5 gives 65533, which is -3 wrapped. #8000 and 8000H are both 32768.
TEST(Origin, LoadAddressWrapsAndDropsTheFraction)
{
    const std::pair<std::string, int64_t> cases[] = {
        {"-5", 65531}, {"5/2", 2}, {"-5/2", 65533}, {"#8000", 32768}, {"8000H", 32768},
    };
    for (const auto& [operand, address] : cases) {
        Sandbox box;
        box.write("p.asm", crlf({"ORG " + operand, "DEFB 7"}));
        RunResult r = box.run({"p"});
        EXPECT_EQ(r.output, echoed("p.asm")) << operand;
        EXPECT_EQ(box.read("p.TAP"), LOADERBLOCKS(address) + CODEBLOCKS("p", address, "\x07")) << operand;
    }
}

// A label cannot serve as the load address, even its own, because the address is read before any
// label has a value.
TEST(Origin, ANameInTheFirstOrgIsTheFatalError)
{
    Sandbox box;
    box.write("prog.asm", crlf({"START ORG START"}));
    RunResult r = box.run({"prog"});
    EXPECT_EQ(r.output, echoed("prog.asm", {"PROG.ASM: Invalid expression START at line 1"}));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_FALSE(box.exists("prog.TAP"));
}

// #10000 is 65536, yet it is not refused as "Invalid ORG" the way 70000 is. It stops only in the
// label pass, with "Number too big".
TEST(Origin, ABigValueThatPassesTheLeadingNumberTestStopsInTheLabelPass)
{
    Sandbox box;
    box.write("prog.asm", crlf({"ORG #10000"}));
    RunResult r = box.run({"prog"});
    EXPECT_EQ(r.output, echoed("prog.asm", {"PROG.ASM: Number too big at line 1"}));
    EXPECT_EQ(r.exitCode, 1);
}
