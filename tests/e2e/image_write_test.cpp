// How the image reaches the disk and the opener: a write that fails keeps
// the old image, an image the user may not write is refused, a link's
// target gets the image and a device is written as it is, and no name
// reaches the opener as an option.
#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>

#include "sandbox.h"
#include "tape.h"

namespace fs = std::filesystem;

namespace {

const std::string kHead = echoed("prog.asm");
const std::string kCannotWrite = kHead + "\nCannot write file: prog.TAP\n";

// 40,000 bytes of code: an image of 40,100 bytes.
const std::string kProgram = crlf({"        ORG 0", "        DEFS 40000"});
const std::string kNewImage = LOADERBLOCKS(0) + CODEBLOCKS("prog", 0, std::string(40000, '\0'));

// Bytes that no image holds, longer than the new one.
std::string oldImage()
{
    std::string bytes;
    for (int i = 0; i < 70000; ++i) bytes.push_back(static_cast<char>(i * 7 + 1));
    return bytes;
}

// The names in a folder, its dot files included.
std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// What a sandbox holds beside these files: the stand-in opener's folder
// and keldo's output.
std::set<std::string> onlyThese(std::set<std::string> names)
{
    names.insert({".bin", ".stdout"});
    return names;
}

mode_t modeOf(const fs::path& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

mode_t fileCreationMask()
{
    mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

}  // namespace

TEST(ImageWrite, AWriteCutShortKeepsTheOldImage)
{
    // A file-size limit of 32 KB stops the write of 40,100 bytes midway,
    // with SIGXFSZ ignored and at its default alike.
    const std::pair<const char*, std::vector<int>> dispositions[] = {{"ignored", {SIGXFSZ}}, {"default", {}}};
    for (const auto& [name, ignored] : dispositions) {
        SCOPED_TRACE(name);
        Sandbox box;
        box.write("prog.asm", kProgram);
        box.write("prog.TAP", oldImage());
        RunResult r = box.runWith({"prog"}, {.limits = {{RLIMIT_FSIZE, 32 * 1024}}, .ignoredSignals = ignored});
        EXPECT_EQ(r.output, kCannotWrite);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(box.read("prog.TAP") == oldImage());
        EXPECT_EQ(namesIn(box.dir()), onlyThese({"prog.asm", "prog.TAP"}));
        EXPECT_TRUE(box.openerCalls().empty());
    }
}

TEST(ImageWrite, AWriteThatSucceedsGivesExactlyTheNewBytesAndKeepsTheMode)
{
    Sandbox box;
    box.write("prog.asm", kProgram);
    box.write("prog.TAP", oldImage());
    fs::permissions(box.dir() / "prog.TAP", fs::perms(0640));
    RunResult r = box.run({"prog"});
    EXPECT_EQ(r.output, kHead);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(box.read("prog.TAP") == kNewImage);
    EXPECT_EQ(modeOf(box.dir() / "prog.TAP"), 0640u);
    EXPECT_EQ(namesIn(box.dir()), onlyThese({"prog.asm", "prog.TAP"}));
    EXPECT_EQ(box.openerCalls(), std::vector<std::string>{"prog.TAP"});

    // A new image is made as any new file: 0666 less the creation mask.
    fs::remove(box.dir() / "prog.TAP");
    ASSERT_EQ(box.run({"prog"}).exitCode, 0);
    EXPECT_EQ(modeOf(box.dir() / "prog.TAP"), 0666u & ~fileCreationMask());
}

TEST(ImageWrite, TheOpenerGetsSIGXFSZAsKeldoGotIt)
{
    // Whether the opener's shell ignores SIGXFSZ: bit 24 of its mask, for
    // signal 25. PATH holds only the stand-in's folder, so sed by its path.
    const std::pair<std::vector<int>, std::string> cases[] = {{{}, "0"}, {{SIGXFSZ}, "1"}};
    for (const auto& [ignored, want] : cases) {
        Sandbox box;
        box.write(".bin/xdg-open", "#!/bin/sh\n"
                                   "mask=$(/bin/sed -n 's/^SigIgn:\\t*//p' /proc/$$/status)\n"
                                   "echo $(( (0x$mask >> 24) & 1 )) > \"${0%/*}/opener.log\"\n");
        fs::permissions(box.dir() / ".bin/xdg-open", fs::perms::owner_all);
        box.write("prog.asm", kProgram);
        RunResult r = box.runWith({"prog"}, {.ignoredSignals = ignored});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(box.openerCalls(), std::vector<std::string>{want});
    }
}

TEST(ImageWrite, AnImageTheUserMayNotWriteIsRefusedInAWritableFolder)
{
    // Run as the user nobody when the tests run as root, who may write
    // anything; the folder lets that user make files.
    Sandbox box;
    fs::permissions(box.dir(), fs::perms::all);
    box.write("prog.asm", kProgram);
    box.write("prog.TAP", oldImage());
    fs::permissions(box.dir() / "prog.TAP", fs::perms(0444));
    RunResult r = box.runWith({"prog"}, {.unprivileged = true});
    EXPECT_EQ(r.output, kCannotWrite);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(box.read("prog.TAP") == oldImage());
    EXPECT_EQ(modeOf(box.dir() / "prog.TAP"), 0444u);
    EXPECT_EQ(namesIn(box.dir()), onlyThese({"prog.asm", "prog.TAP"}));

    // Without the old image the same user writes a new one.
    fs::remove(box.dir() / "prog.TAP");
    r = box.runWith({"prog"}, {.unprivileged = true});
    EXPECT_EQ(r.output, kHead);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(box.read("prog.TAP") == kNewImage);
}

TEST(ImageWrite, ALinkedImageWritesItsTarget)
{
    Sandbox box;
    box.write("prog.asm", kProgram);
    box.write("out/real.TAP", oldImage());
    fs::create_symlink("real.TAP", box.dir() / "out/link.TAP");
    fs::create_symlink("out/link.TAP", box.dir() / "prog.TAP");
    RunResult r = box.run({"prog"});
    EXPECT_EQ(r.output, kHead);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(box.read("out/real.TAP") == kNewImage);
    EXPECT_EQ(fs::read_symlink(box.dir() / "prog.TAP"), "out/link.TAP");
    EXPECT_EQ(fs::read_symlink(box.dir() / "out/link.TAP"), "real.TAP");
    EXPECT_EQ(namesIn(box.dir() / "out"), (std::set<std::string>{"real.TAP", "link.TAP"}));
    EXPECT_EQ(namesIn(box.dir()), onlyThese({"prog.asm", "prog.TAP", "out"}));
    EXPECT_EQ(box.openerCalls(), std::vector<std::string>{"prog.TAP"});
}

TEST(ImageWrite, ADeviceInTheImagesPlaceIsWrittenAsItIs)
{
    // /dev/null takes every byte; /dev/full takes none, and the write fails.
    struct Case {
        const char* device;
        std::string output;
        int exitCode;
        size_t openerCalls;
    };
    const Case cases[] = {{"/dev/null", kHead, 0, 1}, {"/dev/full", kCannotWrite, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        const std::set<std::string> devices = namesIn("/dev");
        Sandbox box;
        box.write("prog.asm", kProgram);
        fs::create_symlink(c.device, box.dir() / "prog.TAP");
        RunResult r = box.run({"prog"});
        EXPECT_EQ(r.output, c.output);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_TRUE(fs::is_character_file(c.device));
        EXPECT_EQ(fs::read_symlink(box.dir() / "prog.TAP"), c.device);
        EXPECT_EQ(namesIn(box.dir()), onlyThese({"prog.asm", "prog.TAP"}));
        EXPECT_EQ(namesIn("/dev"), devices);
        EXPECT_EQ(box.openerCalls().size(), c.openerCalls);
    }
}

TEST(ImageWrite, NoNameReachesTheOpenerAsAnOption)
{
    const std::pair<std::string, std::string> cases[] = {
        {"-x", "./-x.TAP"}, {"--help", "./--help.TAP"}, {"x-y", "x-y.TAP"}, {"sub/-z", "sub/-z.TAP"}};
    for (const auto& [source, opened] : cases) {
        Sandbox box;
        box.write(source + ".asm", crlf({"        ORG 32768", "        RET"}));
        RunResult r = box.run({source});
        EXPECT_EQ(r.output, echoed(source + ".asm"));
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(box.exists(source + ".TAP")) << source;
        EXPECT_EQ(box.openerCalls(), std::vector<std::string>{opened});
    }
}
