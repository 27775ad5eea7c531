// How the image reaches the disk and the opener: a plain image is replaced,
// also where the file system keeps no extended attributes; a new one is
// named where renames take no flags; an image the user may not write is
// refused, a link's target gets the image, the image is written in place
// where its folder takes no new file, the new file is made beside the
// image; a device is written as it is, and its failed close fails the
// write; a pipe with no reader fails at once, one with a reader gets every
// byte and a signal ends a wait on it; no name reaches the opener as an
// option.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "image_fixture.h"
#include "sandbox.h"
#include "tape.h"
#include "user_namespace.h"

namespace fs = std::filesystem;

namespace {

mode_t fileCreationMask()
{
    mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// 65,500 bytes of code: an image of 65,600 bytes, more than a pipe holds.
const std::string kLongProgram = crlf({"        ORG 0", "        DEFS 65500"});
const std::string kLongImage = LOADERBLOCKS(0) + CODEBLOCKS("prog", 0, std::string(65500, '\0'));

// Every byte from the reading end of a pipe, opened without waiting: the
// reading begins after the delay and goes on until the last writer has
// gone, or for ten seconds at most.
std::string readLateToTheEnd(int reader, std::chrono::milliseconds delay)
{
    std::this_thread::sleep_for(delay);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::string bytes;
    char buffer[4096];
    while (std::chrono::steady_clock::now() < deadline) {
        // No writer yet gives no event; one that came and went gives POLLHUP.
        pollfd wait{reader, POLLIN, 0};
        if (::poll(&wait, 1, 100) <= 0) continue;
        const ssize_t got = ::read(reader, buffer, sizeof buffer);
        if (got == 0) break;
        if (got > 0) bytes.append(buffer, static_cast<size_t>(got));
    }
    return bytes;
}

// The reading end of a new named pipe at the path, opened without waiting.
int newPipeReader(const fs::path& path)
{
    if (::mkfifo(path.c_str(), 0644) != 0) return -1;
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

}  // namespace

TEST(ImageWrite, AWriteThatSucceedsGivesExactlyTheNewBytesAndKeepsTheMode)
{
    // A plain image is replaced: a reader that had the old one open still
    // reads the old bytes, and the name has a new inode. So too where the
    // file system keeps no extended attributes (flistxattr fails with
    // EOPNOTSUPP, which is ENOTSUP): neither file has any, and they match.
    const std::pair<const char*, std::string> runs[] = {
        {"as it is", ""},
        {"no extended attributes", "-e trace=flistxattr -e inject=flistxattr:error=EOPNOTSUPP"},
    };
    bool skipped = false;
    for (const auto& [name, strace] : runs) {
        SCOPED_TRACE(name);
        if (!strace.empty() && !haveStrace()) {
            skipped = true;
            continue;
        }
        Sandbox box;
        box.write("prog.asm", kProgram);
        box.write("prog.TAP", oldImage());
        const fs::path image = box.dir() / "prog.TAP";
        fs::permissions(image, fs::perms(0640));
        const ino_t inode = statusOf(image).st_ino;
        const int reader = ::open(image.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        RunResult r = strace.empty() ? box.run({"prog"}) : box.shell(traced(strace));
        std::string held(oldImage().size() + 1, '\0');
        held.resize(static_cast<size_t>(std::max<ssize_t>(::pread(reader, held.data(), held.size(), 0), 0)));
        ::close(reader);
        if (!strace.empty()) {
            EXPECT_NE(injectedCall(box.read(".bin/trace.log"), "flistxattr"), "");
        }
        EXPECT_EQ(r.output, kHead);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(box.read("prog.TAP") == kNewImage);
        EXPECT_TRUE(held == oldImage());
        EXPECT_NE(statusOf(image).st_ino, inode);
        EXPECT_EQ(statusOf(image).st_mode & 07777, 0640u);
        EXPECT_EQ(namesIn(box.dir()), onlyThese({"prog.asm", "prog.TAP"}));
        EXPECT_EQ(box.openerCalls(), std::vector<std::string>{"prog.TAP"});
    }

    // A new image is made as any new file: 0666 less the creation mask.
    Sandbox box;
    box.write("prog.asm", kProgram);
    ASSERT_EQ(box.run({"prog"}).exitCode, 0);
    EXPECT_EQ(statusOf(box.dir() / "prog.TAP").st_mode & 07777, 0666u & ~fileCreationMask());
    if (skipped) GTEST_SKIP() << kNoStrace;
}

TEST(ImageWrite, WhereRenamesTakeNoFlagsANewImageIsStillNamedWhole)
{
    // A new image under a hidden name (no O_TMPFILE) takes its name by a
    // rename that may not replace. Where the file system refuses that
    // rename (EINVAL), a hard link and the hidden name's removal name it;
    // where it refuses hard links too (EPERM), a plain rename after a look.
    if (!haveStrace()) GTEST_SKIP() << kNoStrace;
    const std::pair<const char*, bool> cases[] = {{"renameat2 refused", false},
                                                  {"renameat2 and link refused", true}};
    for (const auto& [name, noLinks] : cases) {
        SCOPED_TRACE(name);
        Sandbox box;
        box.write("prog.asm", kProgram);
        RunResult r = box.shell(traced(withoutUnnamedFile(box) +
                                       " -e trace=openat,renameat2,link,unlink,rename"
                                       " -e inject=renameat2:error=EINVAL" +
                                       (noLinks ? " -e inject=link:error=EPERM" : "")));
        const std::string trace = box.read(".bin/trace.log");
        EXPECT_NE(injectedCall(trace, "renameat2"), "");
        EXPECT_EQ(injectedCall(trace, "link").empty(), !noLinks);
        EXPECT_EQ(r.output, kHead);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(box.read("prog.TAP") == kNewImage);
        EXPECT_EQ(namesIn(box.dir()), onlyThese({"prog.asm", "prog.TAP"}));
        EXPECT_EQ(box.openerCalls(), std::vector<std::string>{"prog.TAP"});
    }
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
    EXPECT_EQ(statusOf(box.dir() / "prog.TAP").st_mode & 07777, 0444u);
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
    // In place: the target keeps its inode.
    Sandbox box;
    box.write("prog.asm", kProgram);
    box.write("out/real.TAP", oldImage());
    fs::create_symlink("real.TAP", box.dir() / "out/link.TAP");
    fs::create_symlink("out/link.TAP", box.dir() / "prog.TAP");
    const ino_t inode = statusOf(box.dir() / "out/real.TAP").st_ino;
    RunResult r = box.run({"prog"});
    EXPECT_EQ(r.output, kHead);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(box.read("out/real.TAP") == kNewImage);
    EXPECT_EQ(statusOf(box.dir() / "out/real.TAP").st_ino, inode);
    EXPECT_EQ(fs::read_symlink(box.dir() / "prog.TAP"), "out/link.TAP");
    EXPECT_EQ(fs::read_symlink(box.dir() / "out/link.TAP"), "real.TAP");
    EXPECT_EQ(namesIn(box.dir() / "out"), (std::set<std::string>{"real.TAP", "link.TAP"}));
    EXPECT_EQ(namesIn(box.dir()), onlyThese({"prog.asm", "prog.TAP", "out"}));
    EXPECT_EQ(box.openerCalls(), std::vector<std::string>{"prog.TAP"});
}

TEST(ImageWrite, ADeviceInTheImagesPlaceIsWrittenAsItIs)
{
    // /dev/null takes every byte; /dev/full takes none, and the write fails;
    // so does a write to /dev/null whose close reports EIO.
    struct Case {
        const char* device;
        bool failedClose;
        std::string output;
        int exitCode;
        size_t openerCalls;
    };
    const Case cases[] = {
        {"/dev/null", false, kHead, 0, 1},
        {"/dev/full", false, kCannotWrite, 1, 0},
        {"/dev/null", true, kCannotWrite, 1, 0},
    };
    bool skipped = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.device) + (c.failedClose ? ", a failed close" : ""));
        if (c.failedClose && !haveStrace()) {
            skipped = true;
            continue;
        }
        const std::set<std::string> devices = namesIn("/dev");
        Sandbox box;
        box.write("prog.asm", kProgram);
        fs::create_symlink(c.device, box.dir() / "prog.TAP");
        RunResult r;
        if (c.failedClose) {
            // The device's own close, after the image's open, found by a run.
            ASSERT_EQ(box.shell(traced("-e trace=openat,close")).exitCode, 0);
            const std::string device = std::string("<") + c.device + ">";
            const int close = callNumber(box.read(".bin/trace.log"), "close", device, "\"prog.TAP\"");
            ASSERT_GT(close, 0);
            fs::remove(box.dir() / ".bin/opener.log");
            r = box.shell(traced("-e trace=openat,close -e inject=close:error=EIO:when=" + std::to_string(close)));
            EXPECT_NE(injectedCall(box.read(".bin/trace.log"), "close").find(device), std::string::npos);
        } else {
            r = box.run({"prog"});
        }
        EXPECT_EQ(r.output, c.output);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_TRUE(fs::is_character_file(c.device));
        EXPECT_EQ(fs::read_symlink(box.dir() / "prog.TAP"), c.device);
        EXPECT_EQ(namesIn(box.dir()), onlyThese({"prog.asm", "prog.TAP"}));
        EXPECT_EQ(namesIn("/dev"), devices);
        EXPECT_EQ(box.openerCalls().size(), c.openerCalls);
    }
    if (skipped) GTEST_SKIP() << kNoStrace;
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

TEST(ImageWrite, WhereTheFolderTakesNoNewFileTheImageIsWrittenInPlace)
{
    // The runner's image in a folder where the runner may make no file: the
    // write leaves exactly the new bytes, over a longer old image and over a
    // shorter one. (A write cut short there is in ImageFailure's table.)
    for (size_t oldLength : {70000u, 100u}) {
        SCOPED_TRACE(oldLength);
        Sandbox box;
        box.write("prog.asm", kProgram);
        box.write("prog.TAP", oldImage(oldLength));
        ASSERT_EQ(::chown((box.dir() / "prog.TAP").c_str(), runnerUser(), runnerGroup()), 0);
        fs::permissions(box.dir(), fs::perms(0555));
        const ino_t inode = statusOf(box.dir() / "prog.TAP").st_ino;
        RunResult r = box.runWith({"prog"}, {.unprivileged = true});
        EXPECT_EQ(r.output, kHead);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(box.read("prog.TAP") == kNewImage);
        EXPECT_EQ(statusOf(box.dir() / "prog.TAP").st_ino, inode);
        EXPECT_EQ(namesIn(box.dir()), onlyThese({"prog.asm", "prog.TAP"}));
    }
}

TEST(ImageWrite, TheNewFileIsMadeBesideTheImageUnderANameThatFits)
{
    // An image with a short name and one of 255 bytes, in a folder other
    // than the current one, which the runner may not write: the image is
    // replaced by a new file (a new inode) and nothing is left beside it;
    // the new file unnamed while written or hidden. (A write cut short
    // there is in ImageFailure's table.)
    const std::string longest = "sub/" + std::string(251, 'a');
    struct Case {
        std::string base;
        bool withoutUnnamedFiles;
    };
    const Case cases[] = {{longest, false}, {longest, true}, {"sub/prog", false}, {"sub/prog", true}};
    bool skipped = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base.substr(0, 12) + (c.withoutUnnamedFiles ? ", hidden" : ""));
        if (c.withoutUnnamedFiles && mountsUnavailable()) {
            skipped = true;
            continue;
        }
        Sandbox box;
        fs::create_directory(box.dir() / "sub");
        fs::permissions(box.dir() / "sub", fs::perms::all);
        const std::string image = c.base + ".TAP";
        box.write(c.base + ".asm", kProgram);
        box.write(image, oldImage());
        const auto before = namesIn(box.dir() / "sub");
        // The runner may have the old image's owner and group.
        ASSERT_EQ(::chown((box.dir() / image).c_str(), runnerUser(), runnerGroup()), 0);
        fs::permissions(box.dir(), fs::perms(0555));
        const ino_t inode = statusOf(box.dir() / image).st_ino;
        RunResult r = box.runWith({c.base}, {.unprivileged = true, .withoutUnnamedFiles = c.withoutUnnamedFiles});
        EXPECT_EQ(r.output, echoed(c.base + ".asm"));
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(box.read(image) == newImage(c.base));
        EXPECT_NE(statusOf(box.dir() / image).st_ino, inode);
        EXPECT_EQ(statusOf(box.dir() / image).st_uid, runnerUser());
        EXPECT_EQ(namesIn(box.dir() / "sub"), before);
    }
    if (const auto why = skipped ? mountsUnavailable() : std::nullopt) GTEST_SKIP() << *why;
}

TEST(ImageWrite, APipeInTheImagesPlaceNeedsAReader)
{
    // With no reader the run fails at once; with one it gets the image.
    Sandbox box(std::chrono::milliseconds(10000));
    box.write("prog.asm", kProgram);
    ASSERT_EQ(::mkfifo((box.dir() / "prog.TAP").c_str(), 0644), 0);
    RunResult r = box.run({"prog"});
    EXPECT_EQ(r.output, kCannotWrite);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(box.openerCalls().empty());

    // The image fits the pipe's buffer, so it is read after the run.
    const int reader = ::open((box.dir() / "prog.TAP").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    r = box.run({"prog"});
    std::string got(kNewImage.size() + 1, '\0');
    const ssize_t length = ::read(reader, got.data(), got.size());
    ::close(reader);
    EXPECT_EQ(r.output, kHead);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(got.substr(0, static_cast<size_t>(std::max<ssize_t>(length, 0))) == kNewImage);
    EXPECT_TRUE(fs::is_fifo(box.dir() / "prog.TAP"));
    EXPECT_EQ(box.openerCalls(), std::vector<std::string>{"prog.TAP"});
}

TEST(ImageWrite, APipeWhoseReaderStartsLateGetsEveryByte)
{
    // More than the pipe holds: keldo fills it and waits for the reader.
    Sandbox box(std::chrono::milliseconds(10000));
    box.write("prog.asm", kLongProgram);
    const int reader = newPipeReader(box.dir() / "prog.TAP");
    ASSERT_GE(reader, 0);
    ASSERT_GT(kLongImage.size(), static_cast<size_t>(::fcntl(reader, F_GETPIPE_SZ)));
    std::string got;
    std::jthread reading([&] { got = readLateToTheEnd(reader, std::chrono::milliseconds(300)); });
    RunResult r = box.run({"prog"});
    reading.join();
    ::close(reader);
    EXPECT_EQ(r.output, kHead);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(got == kLongImage) << got.size() << " bytes";
    EXPECT_EQ(box.openerCalls(), std::vector<std::string>{"prog.TAP"});
}

TEST(ImageWrite, SIGINTWhileThePipeIsFullEndsTheRunAtOnce)
{
    // A reader that never reads: keldo fills the pipe with an image longer
    // than it holds, or finds it filled by the test, and waits. The run
    // bound is short, so that a wait the signal does not end fails.
    const std::pair<const char*, bool> cases[] = {{"a reader that never reads", false}, {"a pipe filled first", true}};
    for (const auto& [name, filledFirst] : cases) {
        SCOPED_TRACE(name);
        Sandbox box(std::chrono::milliseconds(10000));
        box.write("prog.asm", filledFirst ? kProgram : kLongProgram);
        const fs::path fifo = box.dir() / "prog.TAP";
        const int reader = newPipeReader(fifo);
        ASSERT_GE(reader, 0);
        const int capacity = ::fcntl(reader, F_GETPIPE_SZ);
        if (filledFirst) {
            const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            ASSERT_GE(writer, 0);
            const std::string fill(static_cast<size_t>(capacity), 'x');
            EXPECT_EQ(::write(writer, fill.data(), fill.size()), capacity);
            ::close(writer);
        }
        RunResult r;
        EXPECT_NO_THROW(r = box.runWith({"prog"}, {.signalAfter = {{SIGINT, std::chrono::milliseconds(300)}}}));
        int held = 0;
        ::ioctl(reader, FIONREAD, &held);
        ::close(reader);
        EXPECT_TRUE(r.interrupted);
        EXPECT_EQ(r.output, kHead);
        EXPECT_EQ(r.exitCode, 128 + SIGINT);
        EXPECT_EQ(held, capacity);
        EXPECT_TRUE(fs::is_fifo(fifo));
        EXPECT_TRUE(box.openerCalls().empty());
    }
}
