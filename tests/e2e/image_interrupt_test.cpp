// A signal at any point of the image write: SIGINT, SIGTERM and SIGHUP end
// the run as they would have, after the clean-up, and leave the old image
// or the new one, whole, and nothing beside it; SIGKILL leaves no part of
// a new image; a signal that was ignored when keldo started stays ignored.
#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

#include "image_fixture.h"
#include "sandbox.h"
#include "user_namespace.h"

namespace fs = std::filesystem;

namespace {

const std::vector<int> kEnding = {SIGINT, SIGTERM, SIGHUP};

struct Case {
    const char* name;
    size_t oldLength = 0;  // of the old image; 0 for none
    ChildSettings settings;
    std::vector<int> signals = kEnding;  // taken in turn, one a stop
    bool endsBySignal = true;
    // Written in place: the runner's image in a folder where it may make no
    // file, which keeps its inode.
    bool inPlace = false;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

}  // namespace

class ImageInterrupt : public ::testing::TestWithParam<Case> {};

TEST_P(ImageInterrupt, ASignalAtAnyStopOfTheWriteLeavesAWholeImageAndNothingElse)
{
    const Case& c = GetParam();
    if (const auto why = c.settings.withoutUnnamedFiles ? mountsUnavailable() : std::nullopt)
        GTEST_SKIP() << *why;
    const std::string newBytes = newImage();
    const std::string oldBytes = oldImage(c.oldLength);
    int stop = 1;
    for (;; ++stop) {
        const int signal = c.signals[static_cast<size_t>(stop) % c.signals.size()];
        SCOPED_TRACE("stop " + std::to_string(stop) + ", signal " + std::to_string(signal));
        Sandbox box;
        const fs::path image = box.dir() / "prog.TAP";
        box.write("prog.asm", imageProgram());
        if (c.oldLength > 0) {
            box.write("prog.TAP", oldBytes);
            dateBack(image);
        }
        if (c.inPlace) {
            fs::permissions(box.dir() / "prog.asm", fs::perms(0644));
            ASSERT_EQ(::chown(image.c_str(), runnerUser(), runnerGroup()), 0);
            fs::permissions(box.dir(), fs::perms(0555));
        }
        const ino_t inode = statusOf(image).st_ino;
        ChildSettings settings = c.settings;
        settings.interruption = Interruption{signal, stop};
        RunResult r = box.runWith({"prog"}, settings);
        if (!r.interrupted) {
            // A first run that no signal reached would leave the sweep
            // nothing to check.
            if (stop == 1)
                FAIL() << "the first run was not interrupted: exit code " << r.exitCode << ", output:\n" << r.output;
            break;
        }
        EXPECT_EQ(r.exitCode, c.endsBySignal ? 128 + signal : 0);
        // What was printed before reaches the output.
        EXPECT_EQ(r.output, echoed("prog.asm"));
        std::set<std::string> names{"prog.asm"};
        if (box.exists("prog.TAP")) {
            // Before the read, which moves the access date.
            const Dates dates = datesOf(image);
            const std::string bytes = box.read("prog.TAP");
            const bool old = c.oldLength > 0 && bytes == oldBytes;
            EXPECT_TRUE(bytes == newBytes || old);
            EXPECT_TRUE(!old || dates == kOldDates) << dates;
            // Replaced, a new image has a new inode; in place, it keeps it.
            EXPECT_TRUE(c.oldLength == 0 || (statusOf(image).st_ino == inode) == (old || c.inPlace));
            names.insert("prog.TAP");
        }
        EXPECT_TRUE(c.endsBySignal || box.read("prog.TAP") == newBytes);
        EXPECT_EQ(namesIn(box.dir()), onlyThese(names));
        EXPECT_EQ(box.openerCalls().size(), c.endsBySignal ? 0u : 1u);
        if (HasFailure()) return;
    }
    // The write takes at least a few system calls, each with two stops.
    EXPECT_GT(stop, 6);
}

INSTANTIATE_TEST_SUITE_P(
    EachWay, ImageInterrupt,
    ::testing::Values(
        Case{.name = "ReplacedByRename", .oldLength = 70000},
        Case{.name = "WrittenInPlace", .oldLength = 70000, .settings = {.unprivileged = true}, .inPlace = true},
        // The put-back takes the length back too.
        Case{.name = "WrittenInPlaceOverAShorterImage",
             .oldLength = 20000,
             .settings = {.unprivileged = true},
             .inPlace = true},
        Case{.name = "ANewImage"},
        Case{.name = "ReplacedUnderAHiddenName", .oldLength = 70000, .settings = {.withoutUnnamedFiles = true}},
        Case{.name = "ANewImageUnderAHiddenName", .settings = {.withoutUnnamedFiles = true}},
        Case{.name = "ANewImageKilled", .signals = {SIGKILL}},
        Case{.name = "SignalsIgnoredFromTheStart",
             .oldLength = 70000,
             .settings = {.ignoredSignals = kEnding},
             .endsBySignal = false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
