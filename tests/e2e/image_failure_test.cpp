// A write that fails keeps the old image whole, its date included, on each
// way the image is written; a failed close is a failed write; a file that
// appears at the image's name during the write is kept.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>

#include "image_fixture.h"
#include "private_mount.h"
#include "sandbox.h"
#include "user_namespace.h"

namespace fs = std::filesystem;

namespace {

const std::string kHead = echoed("prog.asm");
const std::string kCannotWrite = kHead + "\nCannot write file: prog.TAP\n";
const std::string kProgram = imageProgram();
const std::string kNewImage = newImage();
const char kStrace[] = "/usr/bin/strace";

// keldo on prog under strace with these options, the trace in .bin/trace.log.
// The leak check of the sanitizer build cannot run under a tracer.
std::string traced(const std::string& options)
{
    return std::string("ASAN_OPTIONS=detect_leaks=0 ") + kStrace + " -qq -o .bin/trace.log " + options + " " +
           KELDO_BINARY + " prog";
}

// The number of the first traced call whose line holds the text, from 1;
// 0 when none does.
int callNumber(const std::string& trace, const std::string& text)
{
    std::istringstream lines(trace);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.find(text) != std::string::npos) return number;
    }
    return 0;
}

// Where there is no image yet: the open that makes the new file unnamed is
// made to fail, as on a system without O_TMPFILE, so that it is made under
// a hidden name. The strace option for that, found by a run that shows
// which open it is.
std::string withoutUnnamedFile(const Sandbox& box)
{
    EXPECT_EQ(box.shell(traced("-e trace=openat")).exitCode, 0);
    fs::remove(box.dir() / "prog.TAP");
    fs::remove(box.dir() / ".bin/opener.log");
    const int open = callNumber(box.read(".bin/trace.log"), "O_TMPFILE");
    fs::remove(box.dir() / ".bin/trace.log");
    EXPECT_GT(open, 0);
    return "-e inject=openat:error=EOPNOTSUPP:when=" + std::to_string(open);
}

// The closes that come before keldo reads its source (the loader's, the
// sanitizer runtime's), seen in a trace of openat and close.
int closesBeforeTheSource(const std::string& trace)
{
    std::istringstream lines(trace);
    int closes = 0;
    for (std::string line; std::getline(lines, line) && line.find("\"prog.asm\"") == std::string::npos;)
        closes += line.rfind("close(", 0) == 0 ? 1 : 0;
    return closes;
}

bool haveStrace() { return ::access(kStrace, X_OK) == 0; }

}  // namespace

TEST(ImageFailure, AFailedWriteKeepsTheOldImagesBytesLengthAndDate)
{
    // A file-size limit of 32 KB or a small tmpfs stops the write of the
    // 40,100-byte image. A plain image is not written in place where that
    // could only fail too; a hard-linked one is, and is put back.
    struct Case {
        const char* name;
        size_t oldLength;
        bool hardLinked;
        std::optional<rlim_t> sizeLimit;
        const char* tmpfs;  // options of a tmpfs that holds the folder
        size_t filler;      // bytes of another file there
        bool written;
        bool keepsInode;
    };
    const Case cases[] = {
        {"a size limit, a plain image", 20000, false, 32 * 1024, nullptr, 0, false, true},
        {"a size limit, a hard-linked image", 20000, true, 32 * 1024, nullptr, 0, false, true},
        {"a size limit, a longer hard-linked image", 70000, true, 32 * 1024, nullptr, 0, false, true},
        {"a full disk, a plain image that grows", 20000, false, {}, "size=64k", 30000, false, true},
        {"a full disk, a hard-linked image that grows", 20000, true, {}, "size=64k", 30000, false, true},
        {"no inode for a new file, a plain image", 20000, false, {}, "size=32k,nr_inodes=3", 0, false, true},
        // Room for no second image, but the old one's blocks hold the new.
        {"a full disk, a plain image that shrinks", 70000, false, {}, "size=80k", 0, true, true},
    };
    std::optional<std::string> noMounts;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.tmpfs && (noMounts = mountsUnavailable())) continue;
        Sandbox box;
        fs::create_directory(box.dir() / "small");
        std::optional<PrivateMount> small;
        if (c.tmpfs) small.emplace(PrivateMount::tmpfs(box.dir() / "small", c.tmpfs));
        box.write("small/prog.asm", kProgram);
        box.write("small/prog.TAP", oldImage(c.oldLength));
        if (c.hardLinked) fs::create_hard_link(box.dir() / "small/prog.TAP", box.dir() / "small/copy.TAP");
        if (c.filler) box.write("small/filler", std::string(c.filler, 'f'));
        const fs::path image = box.dir() / "small/prog.TAP";
        dateBack(image);
        const ino_t inode = statusOf(image).st_ino;
        ChildSettings settings;
        if (c.sizeLimit) settings.limits = {{RLIMIT_FSIZE, *c.sizeLimit}};
        RunResult r = box.runWith({"small/prog"}, settings);
        const std::string head = echoed("small/prog.asm");
        EXPECT_EQ(r.output, c.written ? head : head + "\nCannot write file: small/prog.TAP\n");
        EXPECT_EQ(r.exitCode, c.written ? 0 : 1);
        EXPECT_TRUE(box.read("small/prog.TAP") == (c.written ? newImage("small/prog") : oldImage(c.oldLength)));
        EXPECT_EQ(statusOf(image).st_ino == inode, c.keepsInode);
        if (!c.written) {
            EXPECT_EQ(modifiedOn(image), kOldDate);
        }
        std::set<std::string> names{"prog.asm", "prog.TAP"};
        if (c.hardLinked) names.insert("copy.TAP");
        if (c.filler) names.insert("filler");
        EXPECT_EQ(namesIn(box.dir() / "small"), names);
        EXPECT_EQ(box.openerCalls().size(), c.written ? 1u : 0u);
    }
    if (noMounts) GTEST_SKIP() << "the full disks need root or user namespaces: " << *noMounts;
}

TEST(ImageFailure, AFailedCloseIsAFailedWrite)
{
    // Each close of the run in turn reports EIO, as NFS does for a write
    // that failed late. A failure of the image's own close is the write's
    // failure: the old image put back, or the new name taken away.
    if (!haveStrace()) GTEST_SKIP() << "needs strace (scripts/install-test-tools installs it)";
    struct Case {
        const char* name;
        bool oldImage;
        bool hardLinked;
        bool hidden;  // a new image made under a hidden name
    };
    const Case cases[] = {
        {"written in place", true, true, false},
        {"replaced", true, false, false},
        {"a new image", false, false, false},
        {"a new image under a hidden name", false, false, true},
    };
    for (const auto& c : cases) {
        // Found once for the case: the closes to skip, and the option that
        // makes the new file hidden.
        int first = 0;
        std::string hidden;
        {
            Sandbox box;
            box.write("prog.asm", kProgram);
            if (c.hidden) hidden = withoutUnnamedFile(box) + " ";
            ASSERT_EQ(box.shell(traced("-e trace=openat,close")).exitCode, 0);
            first = closesBeforeTheSource(box.read(".bin/trace.log")) + 1;
        }
        int failures = 0;
        for (int close = first;; ++close) {
            SCOPED_TRACE(std::string(c.name) + ", close " + std::to_string(close));
            Sandbox box;
            box.write("prog.asm", kProgram);
            const fs::path image = box.dir() / "prog.TAP";
            if (c.oldImage) {
                box.write("prog.TAP", oldImage());
                if (c.hardLinked) fs::create_hard_link(image, box.dir() / "copy.TAP");
                dateBack(image);
            }
            RunResult r = box.shell(traced(hidden + "-e trace=close -e inject=close:error=EIO:when=" +
                                           std::to_string(close)));
            const bool injected = box.read(".bin/trace.log").find("(INJECTED)") != std::string::npos;
            std::set<std::string> names{"prog.asm"};
            if (c.hardLinked) names.insert("copy.TAP");
            if (r.exitCode == 0) {
                EXPECT_EQ(r.output, kHead);
                EXPECT_TRUE(box.read("prog.TAP") == kNewImage);
                EXPECT_EQ(box.openerCalls().size(), 1u);
                names.insert("prog.TAP");
            } else {
                ++failures;
                EXPECT_EQ(r.output, kCannotWrite);
                EXPECT_EQ(r.exitCode, 1);
                EXPECT_EQ(box.exists("prog.TAP"), c.oldImage);
                if (c.oldImage) {
                    EXPECT_TRUE(box.read("prog.TAP") == oldImage());
                    EXPECT_EQ(modifiedOn(image), kOldDate);
                    names.insert("prog.TAP");
                }
                EXPECT_TRUE(box.openerCalls().empty());
            }
            EXPECT_EQ(namesIn(box.dir()), onlyThese(names));
            if (!injected || HasFailure()) break;
        }
        EXPECT_GT(failures, 0) << c.name;
    }
}

TEST(ImageFailure, AFileThatAppearsAtTheNameDuringTheWriteIsKept)
{
    // The file appears once the new image is being made, while the call
    // that names it is held back; the new image, unnamed or hidden, does
    // not take its place.
    if (!haveStrace()) GTEST_SKIP() << "needs strace (scripts/install-test-tools installs it)";
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "unnamed");
        Sandbox box;
        box.write("prog.asm", kProgram);
        const std::string options = (hidden ? withoutUnnamedFile(box) + " " : std::string()) +
                                    "-e trace=openat,linkat,renameat2,rename,link "
                                    "-e inject=linkat,renameat2,rename,link:delay_enter=500000";
        RunResult r = box.shell(traced(options) + " & keldo=$!\n"
                                "until /bin/grep -q -e O_TMPFILE -e .keldo- .bin/trace.log 2>/dev/null; do /bin/sleep 0.01; done\n"
                                "echo appeared > prog.TAP\n"
                                "wait $keldo\n");
        EXPECT_EQ(r.output, kCannotWrite);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(box.read("prog.TAP") == "appeared\n");
        EXPECT_EQ(namesIn(box.dir()), onlyThese({"prog.asm", "prog.TAP"}));
        EXPECT_TRUE(box.openerCalls().empty());
    }
}
