// The tape image a compile writes and the opener it starts: exact bytes,
// names, the override loader, and the runs that write nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

#include "sandbox.h"
#include "tape.h"

namespace fs = std::filesystem;

namespace {

// This source holds only the load address, so it compiles to no code.
const std::string kOnlyOrg = crlf({"ORG 32768"});

// The expected image is the built-in loader blocks for the address, followed by the code blocks
// named base.
std::string image(const std::string& base, int64_t address, const std::string& code)
{
    return LOADERBLOCKS(address) + CODEBLOCKS(base, address, code);
}

}  // namespace

// The three code bytes from the DEFB lines, 3E 05 C9, appear just before the final byte. The
// opener is called once with the image path.
TEST(TapeImage, WorkedExampleByteForByte)
{
    Sandbox box;
    box.write("prog.asm", crlf({"ORG 32768", "DEFB 3EH,5", "DEFB 0C9H"}));
    RunResult r = box.run({"prog"});
    EXPECT_EQ(r.output, echoed("prog.asm"));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(toHex(box.read("prog.TAP")),
              "13 00 00 00 41 55 54 4F 20 20 20 20 20 20 32 00 0A 00 32 00 05 "
              "34 00 FF 00 0A 2E 00 E7 30 0E 00 00 00 00 00 3A DA 30 0E 00 00 00 00 00 3A "
              "D9 37 0E 00 00 07 00 00 3A FB 3A EF 22 22 AF 3A FB 3A F9 C0 30 0E 00 00 00 80 00 0D CB "
              "13 00 00 03 70 72 6F 67 20 20 20 20 20 20 03 00 00 80 00 80 0A 05 00 FF 3E 05 C9 0D");
    EXPECT_EQ(box.openerCalls(), std::vector<std::string>{"prog.TAP"});
}

// With no code the image is 100 bytes, and of the bytes checked only offset 74 differs between
// these load addresses.
TEST(TapeImage, LoaderFollowsTheLoadAddress)
{
    const std::pair<std::string, std::string> cases[] = {{"0", "4B"}, {"24000", "D6"}, {"#8000", "CB"}};
    for (const auto& [org, checksum] : cases) {
        Sandbox box;
        box.write("p.asm", crlf({"ORG " + org}));
        ASSERT_EQ(box.run({"p"}).exitCode, 0) << org;
        std::string tap = box.read("p.TAP");
        ASSERT_EQ(tap.size(), 100u) << org;
        EXPECT_EQ(toHex(tap.substr(74, 1)), checksum) << org;
    }
}

// Even with no code an image is written. The last four bytes, from offset 96 of the 100, are
// pinned in addition to the whole-file comparison.
TEST(TapeImage, EmptyCodeStillGivesAnImage)
{
    Sandbox box;
    box.write("prog.asm", kOnlyOrg);
    ASSERT_EQ(box.run({"prog"}).exitCode, 0);
    std::string tap = box.read("prog.TAP");
    EXPECT_EQ(tap, image("prog", 32768, ""));
    EXPECT_EQ(toHex(tap.substr(96)), "02 00 FF FF");
}

// The image path keeps the argument's directory and case, drops a trailing .asm in any case and
// adds .TAP. The name field keeps at most 10 characters: "src/program" has 11 and becomes
// "src/progra". Inner dots and spaces stay.
TEST(TapeImage, NamesKeepDirectoryCaseAndInnerDots)
{
    struct Case {
        std::string arg, echo, tap, field;
    };
    const Case cases[] = {
        {"src/program", "src/program.asm", "src/program.TAP", "src/progra"},
        {"Game.ASM", "Game.ASM", "Game.TAP", "Game"},
        {"prog.s", "prog.s.asm", "prog.s.TAP", "prog.s"},
        {"my prog", "my prog.asm", "my prog.TAP", "my prog"},
    };
    for (const auto& c : cases) {
        Sandbox box;
        box.write(c.echo, crlf({"ORG 32768", "DEFB 1"}));
        RunResult r = box.run({c.arg});
        EXPECT_EQ(r.output, echoed(c.echo)) << c.arg;
        EXPECT_EQ(box.read(c.tap), image(c.field, 32768, "\x01")) << c.arg;
        EXPECT_EQ(box.openerCalls(), std::vector<std::string>{c.tap}) << c.arg;
    }
}

// A file named like the source with .BAS replaces the loader blocks byte for byte, even when it is
// empty or ends in 1A. The lower-case .bas file is a different file and is ignored.
TEST(TapeImage, OverrideLoaderIsUsedByteForByte)
{
    const std::string overrides[] = {"any bytes\x1A", ""};
    for (const auto& loader : overrides) {
        Sandbox box;
        box.write("prog.s.asm", kOnlyOrg);
        box.write("prog.s.BAS", loader);
        box.write("prog.s.bas", "lower case is another file");
        ASSERT_EQ(box.run({"prog.s"}).exitCode, 0);
        EXPECT_EQ(box.read("prog.s.TAP"), loader + CODEBLOCKS("prog.s", 32768, ""));
    }
}

TEST(TapeImage, AnOverrideLoaderThatCannotBeReadIsAnError)
{
    // Either a file the user may not read, with keldo run as the user nobody
    // when the tests run as root, who may read anything; or a regular file
    // whose read fails even for root. The folders let that user make the
    // image.
    struct Case {
        std::string source;
        std::vector<std::string> lines;
        // When this is set, the override is a link to /proc/self/mem and the run keeps its
        // privileges. Otherwise the file has no permissions and the run is unprivileged.
        bool unreadableForRoot;
        std::vector<std::string> messages;
        // This is 2 when a warning came before the read error, and 1 otherwise.
        int exitCode;
    };
    const Case cases[] = {
        {"prog", {"ORG 32768"}, false, {"Cannot read file: prog.BAS"}, 1},
        {"prog", {"ORG 32768", "X NOP"}, false,
         {"PROG.ASM: Unused label X = 32768 at line 2", "Cannot read file: prog.BAS"}, 2},
        {"src/prog", {"ORG 32768"}, false, {"Cannot read file: src/prog.BAS"}, 1},
        {"prog", {"ORG 32768"}, true, {"Cannot read file: prog.BAS"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source + (c.unreadableForRoot ? " for root" : ""));
        Sandbox box;
        box.write(c.source + ".asm", crlf(c.lines));
        const fs::path override = box.dir() / (c.source + ".BAS");
        if (c.unreadableForRoot) {
            fs::create_symlink("/proc/self/mem", override);
        } else {
            box.write(c.source + ".BAS", "loader");
            fs::permissions(override, fs::perms::none);
        }
        fs::permissions(box.dir(), fs::perms::all);
        fs::permissions(override.parent_path(), fs::perms::all);
        // The run drops privileges only for the permission case, because root could read that file
        // anyway.
        RunResult r = box.runWith({c.source}, {.unprivileged = !c.unreadableForRoot});
        EXPECT_EQ(r.output, echoed(c.source + ".asm", c.messages));
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_FALSE(box.exists(c.source + ".TAP"));
        EXPECT_TRUE(box.openerCalls().empty());
    }
}

// A directory, a FIFO or a link to /dev/null as prog.BAS is passed over without a message, and the
// built-in loader is used.
TEST(TapeImage, AnOverrideThatIsNoRegularFileLeavesTheBuiltInLoader)
{
    const std::function<void(const fs::path&)> makers[] = {
        [](const fs::path& at) { fs::create_directory(at); },
        [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); },
        [](const fs::path& at) { fs::create_symlink("/dev/null", at); },
    };
    for (const auto& make : makers) {
        Sandbox box;
        box.write("prog.asm", kOnlyOrg);
        make(box.dir() / "prog.BAS");
        RunResult r = box.run({"prog"});
        EXPECT_EQ(r.output, echoed("prog.asm"));
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(box.read("prog.TAP"), image("prog", 32768, ""));
    }
}

// The 500-byte file is replaced whole, so none of its old tail remains after the shorter image.
TEST(TapeImage, AnExistingImageIsOverwritten)
{
    Sandbox box;
    box.write("prog.asm", kOnlyOrg);
    box.write("prog.TAP", std::string(500, 'x'));
    ASSERT_EQ(box.run({"prog"}).exitCode, 0);
    EXPECT_EQ(box.read("prog.TAP"), image("prog", 32768, ""));
}

// The exit code alone does not show whether an image was written: the DEFB 256 case ends with 2
// yet leaves the old file untouched.
TEST(TapeImage, FailuresAndListingLeaveTheImageAndStartNoOpener)
{
    struct Case {
        std::vector<std::string> lines;
        std::vector<std::string> args;
        int exitCode;
    };
    const Case cases[] = {
        {{"ORG 32768", "X DEFB 1"}, {"prog", "/l"}, 1},
        {{"ORG 32768", "DEFW MISSING"}, {"prog"}, 1},
        {{"ORG 32768", "X DEFB 256"}, {"prog"}, 2},
        {{"ORG 32768", "DEFB 1,"}, {"prog"}, 1},
        {{"NOP"}, {"prog"}, 1},
    };
    for (const auto& c : cases) {
        Sandbox box;
        box.write("prog.asm", crlf(c.lines));
        box.write("prog.TAP", "old");
        RunResult r = box.run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.lines.back();
        EXPECT_EQ(box.read("prog.TAP"), "old") << c.lines.back();
        EXPECT_TRUE(box.openerCalls().empty()) << c.lines.back();
    }
}

TEST(TapeImage, AMissingOrFailingOpenerChangesNothing)
{
    for (bool missing : {true, false}) {
        Sandbox box;
        box.write("prog.asm", kOnlyOrg);
        // PATH holds only the stand-in's folder: without it there is no opener.
        fs::remove(box.dir() / ".bin/xdg-open");
        if (!missing) {
            box.write(".bin/xdg-open", "#!/bin/sh\necho opener failed >&2\nexit 3\n");
            fs::permissions(box.dir() / ".bin/xdg-open", fs::perms::owner_all);
        }
        RunResult r = box.run({"prog"});
        EXPECT_EQ(r.output, echoed("prog.asm")) << missing;
        EXPECT_EQ(r.exitCode, 0) << missing;
        EXPECT_EQ(box.read("prog.TAP"), image("prog", 32768, "")) << missing;
    }
}

// A directory at the image path makes the write fail. The message follows any warnings, and the
// exit code is 2 when there was a warning.
TEST(TapeImage, AnImageThatCannotBeWrittenIsAnError)
{
    struct Case {
        std::vector<std::string> lines;
        std::vector<std::string> messages;
        int exitCode;
    };
    const Case cases[] = {
        {{"ORG 32768"}, {"Cannot write file: prog.TAP"}, 1},
        {{"ORG 32768", "X NOP"}, {"PROG.ASM: Unused label X = 32768 at line 2", "Cannot write file: prog.TAP"}, 2},
    };
    for (const auto& c : cases) {
        Sandbox box;
        box.write("prog.asm", crlf(c.lines));
        fs::create_directory(box.dir() / "prog.TAP");
        RunResult r = box.run({"prog"});
        EXPECT_EQ(r.output, echoed("prog.asm", c.messages));
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_TRUE(box.openerCalls().empty());
    }
}

// 65533 bytes is the most code an image takes, and 65534 is refused with its byte count. The same
// sandbox then compiles a second source that fits.
TEST(TapeImage, CodeThatDoesNotFitATapBlockIsRefused)
{
    Sandbox box;
    box.write("big.asm", crlf({"ORG 0", "DEFS 65534"}));
    RunResult r = box.run({"big"});
    EXPECT_EQ(r.output, echoed("big.asm", {"Code too big: 65534 bytes"}));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_FALSE(box.exists("big.TAP"));
    EXPECT_TRUE(box.openerCalls().empty());

    box.write("fits.asm", crlf({"ORG 0", "DEFS 65533"}));
    ASSERT_EQ(box.run({"fits"}).exitCode, 0);
    EXPECT_EQ(box.read("fits.TAP"), image("fits", 0, std::string(65533, '\0')));
}
