// The start of every run, as a user meets it: banner, usage line, name
// completion, missing and empty files, and the exit code.
#include <gtest/gtest.h>

#include <filesystem>

#include "sandbox.h"

namespace {
// Every run prints this banner first, followed by a blank line before its own message.
const std::string kBanner = "KELDO 1.50\n";
}

TEST(RunDriver, TheBannerShowsTheVersionThatCMakeInstalls)
{
    // KELDO_VERSION comes from the build, and string-literal concatenation ties the expected
    // banner to it.
    EXPECT_EQ(kBanner, "KELDO " KELDO_VERSION "\n");
}

// With no argument the run prints the usage line and exits with 1.
TEST(RunDriver, NoArgumentPrintsTheUsageLine)
{
    Sandbox box;
    RunResult r = box.run({});
    EXPECT_EQ(r.output, kBanner + "\nSyntax: KELDO.EXE file[.asm] [/l]");
    EXPECT_EQ(r.exitCode, 1);
}

// ".asm" is appended unless the name already ends in .asm in any case, so "x.aSm" stays as it is
// while "x.asm2", "asm" and the empty name gain it. One sandbox serves every case because no file
// is ever created.
TEST(RunDriver, MissingFilesShowTheCompletedName)
{
    struct Case {
        std::string arg;
        std::string shown;
    };
    const Case cases[] = {
        {"missing", "missing.asm"}, {"", ".asm"},          {"x.asm2", "x.asm2.asm"}, {"x.as", "x.as.asm"},
        {"asm", "asm.asm"},         {"x.aSm", "x.aSm"},    {"x.ASM", "x.ASM"},       {"prog.s", "prog.s.asm"},
    };
    Sandbox box;
    for (const auto& c : cases) {
        RunResult r = box.run({c.arg});
        EXPECT_EQ(r.output, kBanner + "\nFile not found: " + c.shown + "\n") << c.arg;
        EXPECT_EQ(r.exitCode, 1) << c.arg;
    }
}

// A directory named d.asm counts as a missing file.
TEST(RunDriver, ADirectoryIsNoFile)
{
    Sandbox box;
    std::filesystem::create_directory(box.dir() / "d.asm");
    RunResult r = box.run({"d"});
    EXPECT_EQ(r.output, kBanner + "\nFile not found: d.asm\n");
    EXPECT_EQ(r.exitCode, 1);
}

// Blank lines, whitespace and a lone 1A byte all count as empty. The extra arguments change
// nothing, and no opener starts.
TEST(RunDriver, EmptyFilesAreReported)
{
    const std::string contents[] = {"", "  \r\n\t\r\n", "\x1A", "\r\n\r\n"};
    for (const auto& content : contents) {
        Sandbox box;
        box.write("e.asm", content);
        RunResult r = box.run({"e", "/x", "third"});
        EXPECT_EQ(r.output, kBanner + "\nFile is empty: e.asm\n");
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(box.openerCalls().empty());
    }
}
