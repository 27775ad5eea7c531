// A write that fails keeps the old image whole, its dates included, on each
// way the image is written, and leaves nothing beside it; a failed close is
// a failed write; a file that appears at the image's name during the write
// is kept.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "image_fixture.h"
#include "private_mount.h"
#include "sandbox.h"
#include "user_namespace.h"

namespace fs = std::filesystem;

TEST(ImageFailure, AFailedWriteKeepsTheOldImagesBytesLengthAndDates)
{
    // The 40,100-byte image in the folder small, stopped by a file-size
    // limit of 32 KB (SIGXFSZ ignored or at its default) or by a small tmpfs
    // there. A plain image is not written in place where that could only
    // fail too; a hard-linked one, and one whose folder takes no new file,
    // is, and is put back; where no image was, none is left. Where no new
    // file can be made but the old image's room holds the new one, it is
    // written in place.
    enum class Closed {
        no,
        folder,  // the runner may write the image but make no file beside it
        above,   // the runner may make files in small but not in the current folder
    };
    struct Case {
        const char* name;
        size_t oldLength = 20000;  // 0 for no old image
        std::string base = "small/prog";
        bool hardLinked = false;
        std::optional<rlim_t> sizeLimit;
        std::vector<int> ignoredSignals;
        const char* tmpfs = nullptr;  // options of a tmpfs that holds the folder
        size_t filler = 0;            // bytes of another file there
        bool withoutUnnamedFiles = false;
        // The runner's own image, rebuilt as the user nobody when the tests
        // run as root.
        Closed closed = Closed::no;
        bool written = false;
    };
    const std::string longest = "small/" + std::string(251, 'a');
    const Case cases[] = {
        {.name = "a size limit, a plain image", .sizeLimit = k32KB},
        {.name = "a size limit, SIGXFSZ ignored, a longer plain image",
         .oldLength = 70000,
         .sizeLimit = k32KB,
         .ignoredSignals = {SIGXFSZ}},
        {.name = "a size limit, a longer plain image", .oldLength = 70000, .sizeLimit = k32KB},
        {.name = "a size limit, a hard-linked image", .hardLinked = true, .sizeLimit = k32KB},
        {.name = "a size limit, a longer hard-linked image", .oldLength = 70000, .hardLinked = true, .sizeLimit = k32KB},
        {.name = "a size limit, the runner's image where it may make no file",
         .sizeLimit = k32KB,
         .closed = Closed::folder},
        {.name = "a size limit, the runner's longer image where it may make no file",
         .oldLength = 70000,
         .sizeLimit = k32KB,
         .closed = Closed::folder},
        // The new file is made beside the image, not in the current folder,
        // and its name fits beside the longest.
        {.name = "a size limit, beside the image", .oldLength = 70000, .sizeLimit = k32KB, .closed = Closed::above},
        {.name = "a size limit, beside the image, a hidden name",
         .oldLength = 70000,
         .sizeLimit = k32KB,
         .withoutUnnamedFiles = true,
         .closed = Closed::above},
        {.name = "a size limit, beside a 255-byte name",
         .oldLength = 70000,
         .base = longest,
         .sizeLimit = k32KB,
         .closed = Closed::above},
        {.name = "a size limit, beside a 255-byte name, a hidden name",
         .oldLength = 70000,
         .base = longest,
         .sizeLimit = k32KB,
         .withoutUnnamedFiles = true,
         .closed = Closed::above},
        {.name = "a full disk, a plain image that grows", .tmpfs = "size=64k", .filler = 30000},
        {.name = "a full disk, a hard-linked image that grows", .hardLinked = true, .tmpfs = "size=64k", .filler = 30000},
        // The new file cannot be made, and the old image has no room to
        // grow in place.
        {.name = "no inode for a new file, no room to grow in place", .tmpfs = "size=32k,nr_inodes=3"},
        {.name = "no inode for a new file, no image", .oldLength = 0, .tmpfs = "size=32k,nr_inodes=2"},
        {.name = "no room, no image", .oldLength = 0, .tmpfs = "size=32k"},
        {.name = "no room, no image, a hidden name", .oldLength = 0, .tmpfs = "size=32k", .withoutUnnamedFiles = true},
        {.name = "no inode for a new file, room to write in place", .tmpfs = "size=256k,nr_inodes=3", .written = true},
        // Room for no second image, but the old one's blocks hold the new.
        {.name = "a full disk, a plain image that shrinks", .oldLength = 70000, .tmpfs = "size=80k", .written = true},
    };
    bool skipped = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if ((c.tmpfs || c.withoutUnnamedFiles) && mountsUnavailable()) {
            skipped = true;
            continue;
        }
        Sandbox box;
        fs::create_directory(box.dir() / "small");
        std::optional<PrivateMount> small;
        if (c.tmpfs) small.emplace(PrivateMount::tmpfs(box.dir() / "small", c.tmpfs));
        const std::string name = c.base + ".TAP";
        const fs::path image = box.dir() / name;
        box.write(c.base + ".asm", kProgram);
        if (c.oldLength) box.write(name, oldImage(c.oldLength));
        if (c.hardLinked) fs::create_hard_link(image, box.dir() / "small/copy.TAP");
        if (c.filler) box.write("small/filler", std::string(c.filler, 'f'));
        if (c.oldLength) dateBack(image);
        ChildSettings settings{.ignoredSignals = c.ignoredSignals,
                               .unprivileged = c.closed != Closed::no,
                               .withoutUnnamedFiles = c.withoutUnnamedFiles};
        if (c.sizeLimit) settings.limits = {{RLIMIT_FSIZE, *c.sizeLimit}};
        if (c.closed != Closed::no) {
            fs::permissions(box.dir() / (c.base + ".asm"), fs::perms(0644));
            ASSERT_EQ(::chown(image.c_str(), runnerUser(), runnerGroup()), 0);
            fs::permissions(box.dir() / "small", fs::perms(c.closed == Closed::folder ? 0555 : 0777));
            fs::permissions(box.dir(), fs::perms(0555));
        }
        const std::set<std::string> before = namesIn(box.dir() / "small");
        const ino_t inode = statusOf(image).st_ino;
        RunResult r = box.runWith({c.base}, settings);
        if (c.oldLength && !c.written) {
            EXPECT_EQ(datesOf(image), kOldDates);
        }
        EXPECT_EQ(r.output, echoed(c.base + ".asm", c.written ? std::vector<std::string>{}
                                                              : std::vector<std::string>{"Cannot write file: " + name}));
        EXPECT_EQ(r.exitCode, c.written ? 0 : 1);
        EXPECT_EQ(box.exists(name), c.oldLength > 0);
        if (c.oldLength) {
            EXPECT_TRUE(box.read(name) == (c.written ? newImage(c.base) : oldImage(c.oldLength)));
            EXPECT_EQ(statusOf(image).st_ino, inode);
        }
        EXPECT_EQ(namesIn(box.dir() / "small"), before);
        EXPECT_EQ(namesIn(box.dir()), onlyThese({"small"}));
        EXPECT_EQ(box.openerCalls().size(), c.written ? 1u : 0u);
    }
    if (const auto why = skipped ? mountsUnavailable() : std::nullopt) GTEST_SKIP() << *why;
}

TEST(ImageFailure, AFailedCloseIsAFailedWrite)
{
    // Each close of the run in turn reports EIO, as NFS does for a write
    // that failed late. A failure of the image's own close is the write's
    // failure: the old image put back, or the new name taken away. The
    // close of the file that holds the new bytes (its path as strace shows
    // it) must be among those that fail the run.
    if (!haveStrace()) GTEST_SKIP() << kNoStrace;
    struct Case {
        const char* name;
        bool oldImage;
        bool hardLinked;
        bool hidden;  // a new image made under a hidden name
        const char* newBytes;
    };
    const Case cases[] = {
        {"written in place", true, true, false, "/prog.TAP>"},
        {"replaced", true, false, false, "/#"},
        {"a new image", false, false, false, "/#"},
        {"a new image under a hidden name", false, false, true, "/.keldo-"},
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
            first = callNumber(box.read(".bin/trace.log"), "close", "", "\"prog.asm\"");
            ASSERT_GT(first, 0);
        }
        bool newBytesFailed = false;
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
            RunResult r = box.shell(traced(hidden + "-e trace=openat,close -e inject=close:error=EIO:when=" +
                                           std::to_string(close)));
            const std::string injected = injectedCall(box.read(".bin/trace.log"), "close");
            std::set<std::string> names{"prog.asm"};
            if (c.hardLinked) names.insert("copy.TAP");
            if (r.exitCode == 0) {
                EXPECT_EQ(r.output, kHead);
                EXPECT_TRUE(box.read("prog.TAP") == kNewImage);
                EXPECT_EQ(box.openerCalls().size(), 1u);
                names.insert("prog.TAP");
            } else {
                newBytesFailed = newBytesFailed || injected.find(c.newBytes) != std::string::npos;
                EXPECT_EQ(r.output, kCannotWrite);
                EXPECT_EQ(r.exitCode, 1);
                EXPECT_EQ(box.exists("prog.TAP"), c.oldImage);
                if (c.oldImage) {
                    EXPECT_EQ(datesOf(image), kOldDates);
                    EXPECT_TRUE(box.read("prog.TAP") == oldImage());
                    names.insert("prog.TAP");
                }
                EXPECT_TRUE(box.openerCalls().empty());
            }
            EXPECT_EQ(namesIn(box.dir()), onlyThese(names));
            if (injected.empty() || HasFailure()) break;
        }
        EXPECT_TRUE(newBytesFailed) << c.name << ": no failed close of the file " << c.newBytes;
    }
}

TEST(ImageFailure, AFileThatAppearsAtTheNameDuringTheWriteIsKept)
{
    // The file appears once the new image is being made, while the call
    // that names it is held back; the new image, unnamed or hidden, does
    // not take its place.
    if (!haveStrace()) GTEST_SKIP() << kNoStrace;
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "unnamed");
        Sandbox box;
        box.write("prog.asm", kProgram);
        const std::string options = (hidden ? withoutUnnamedFile(box) + " " : std::string()) +
                                    "-e trace=openat,linkat,renameat2,rename,link "
                                    "-e inject=linkat,renameat2,rename,link:delay_enter=500000";
        RunResult r = box.shell(traced(options) + " & keldo=$!\n"
                                "until /bin/grep -qF -e O_TMPFILE -e /.keldo- .bin/trace.log 2>/dev/null; do /bin/sleep 0.01; done\n"
                                "echo appeared > prog.TAP\n"
                                "wait $keldo\n");
        EXPECT_EQ(r.output, kCannotWrite);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(box.read("prog.TAP") == "appeared\n");
        EXPECT_EQ(namesIn(box.dir()), onlyThese({"prog.asm", "prog.TAP"}));
        EXPECT_TRUE(box.openerCalls().empty());
    }
}
