// The load address as GETORG reads it: wrapped by 65536 when negative, the
// fraction dropped, the low 16 bits kept.
#include <gtest/gtest.h>

#include "assembler.h"
#include "capture.h"
#include "sandbox.h"

TEST(Origin, ValueBecomesAWord)
{
    const std::pair<std::string, int64_t> cases[] = {
        {"0", 0}, {"65535", 65535}, {"-5", 65531}, {"5/2", 2}, {"-5/2", 65533}, {"-70000", 61072},
        {"0x8000", 32768}, {"(70000)", 4464}, {"-1/2", 65535},
    };
    for (const auto& [operand, address] : cases) {
        CapturedRun run;
        EXPECT_EQ(GETORG("p.asm", crlf({"", "; load address", "ORG " + operand})), address) << operand;
        EXPECT_EQ(run.output(), "") << operand;
    }
}
