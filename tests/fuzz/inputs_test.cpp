// Every kept fuzz input and every seed runs in-process in each build:
// none may crash, break the image promises, or take more than a second
// (twice that here, for the debug and sanitizer builds).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz_case.h"

namespace fs = std::filesystem;

namespace {

// Runs every input of the folder; gives how many there were.
int runAll(const char* folder)
{
    fs::path dir = fs::path(KELDO_SOURCE_DIR) / "tests" / "fuzz" / folder;
    int count = 0;
    FuzzRoom room;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().filename() == "README.md") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream input;
        input << file.rdbuf();
        auto start = std::chrono::steady_clock::now();
        FuzzResult result = room.run(decodeFuzzInput(input.str()));
        auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(result.fault, "") << entry.path().filename() << "\n" << result.output;
        EXPECT_LT(seconds, 2.0) << entry.path().filename();
        ++count;
    }
    return count;
}

}  // namespace

TEST(FuzzInputs, KeptRegressionsRunCleanly) { runAll("regressions"); }

TEST(FuzzInputs, SeedsRunCleanly) { EXPECT_GT(runAll("seeds"), 0); }

TEST(FuzzInputs, InputsDecodeIntoFilesAndSwitch)
{
    FuzzCase c = decodeFuzzInput("ORG 0\r\nCALL P\r\n@@@ LIB/P.ASM\r\nRET\r\n@@@ ARG x/l\n@@@ ../up\nA\n@@@ a/b/c\n"
                                 "@@@ prog.TAP/\n@@@ \n");
    EXPECT_EQ(c.source, "ORG 0\r\nCALL P\r\n");
    ASSERT_EQ(c.files.size(), 2u);
    EXPECT_EQ(c.files[0].path, "LIB/P.ASM");
    EXPECT_EQ(c.files[0].bytes, "RET\r\n");
    EXPECT_FALSE(c.files[0].directory);
    EXPECT_EQ(c.files[1].path, "prog.TAP");
    EXPECT_TRUE(c.files[1].directory);
    EXPECT_EQ(c.option, "x/l");
    EXPECT_EQ(decodeFuzzInput("@@@ a\nB").files.at(0).bytes, "B");
    EXPECT_EQ(decodeFuzzInput("@@@ a\nB").source, "");
}
