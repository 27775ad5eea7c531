// The example program in examples/: it assembles with its library from
// inside examples/, with no warning, into a tape that a Spectrum loads.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "sandbox.h"
#include "tape.h"

namespace {

std::string sourceFile(const std::string& name)
{
    std::ifstream file(std::filesystem::path(KELDO_SOURCE_DIR) / "examples" / name, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// Standard output of a shell command, or none when it did not run.
std::optional<std::string> commandOutput(const std::string& command)
{
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string output;
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, got);
    return ::pclose(pipe) == 0 ? std::optional(output) : std::nullopt;
}

}  // namespace

TEST(Example, HelloAssemblesWithItsLibrary)
{
    Sandbox box;
    box.write("hello.asm", sourceFile("hello.asm"));
    box.write("LIB/PRINT.ASM", sourceFile("LIB/PRINT.ASM"));
    RunResult r = box.run({"hello"});
    EXPECT_EQ(r.output, echoed("hello.asm"));
    EXPECT_EQ(r.exitCode, 0);
    // The bytes GNU as for Z80 gives for the same program linked at 8000H.
    const std::string code = hexBytes(
        "3E 02 CD 01 16 21 0C 80 CD 1F 80 C9 48 65 6C 6C 6F 20 66 72 6F 6D 20 4B 45 4C 44 4F 21 0D 00 "
        "7E B7 C8 D7 23 18 F9");
    EXPECT_EQ(toHex(box.read("hello.TAP")), toHex(LOADERBLOCKS(32768) + CODEBLOCKS("hello", 32768, code)));
    EXPECT_EQ(box.openerCalls(), std::vector<std::string>{"hello.TAP"});
}

TEST(Example, TapeUtilitiesReadTheImage)
{
    ASSERT_TRUE(commandOutput("command -v tzxlist && command -v listbasic"))
        << "tzxlist or listbasic is missing: scripts/install-test-tools installs fuse-emulator-utils";
    Sandbox box;
    box.write("hello.asm", sourceFile("hello.asm"));
    box.write("LIB/PRINT.ASM", sourceFile("LIB/PRINT.ASM"));
    ASSERT_EQ(box.run({"hello"}).exitCode, 0);
    std::string tap = (box.dir() / "hello.TAP").string();
    auto blocks = commandOutput("tzxlist '" + tap + "'");
    ASSERT_TRUE(blocks);
    EXPECT_NE(blocks->find("Program: \"AUTO      \" LINE 10"), std::string::npos) << *blocks;
    EXPECT_NE(blocks->find("Bytes: \"hello     \" CODE  32768, 38"), std::string::npos) << *blocks;
    size_t passes = 0;
    for (size_t at = blocks->find("(PASS)"); at != std::string::npos; at = blocks->find("(PASS)", at + 1)) ++passes;
    EXPECT_EQ(passes, 4u) << *blocks;
    auto basic = commandOutput("listbasic '" + tap + "'");
    ASSERT_TRUE(basic);
    EXPECT_EQ(*basic, "   10 BORDER 0: PAPER 0: INK 7: CLS : LOAD \"\"CODE : CLS : RANDOMIZE USR 0\n");
}
