// A signal at any point of the image write: SIGINT, SIGTERM and SIGHUP end
// the run as they would have, after the clean-up, and leave the old image
// or the new one, whole, and nothing beside it; SIGKILL leaves no part of
// a new image; a signal that was ignored when keldo started stays ignored.
#include <gtest/gtest.h>

#include <csignal>

#include "image_fixture.h"
#include "sandbox.h"

namespace fs = std::filesystem;

namespace {

struct Case {
    const char* name;
    bool oldImage;
    ChildSettings settings;
    std::vector<int> signals;  // taken in turn, one a stop
    bool endsBySignal = true;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const std::vector<int> kEnding = {SIGINT, SIGTERM, SIGHUP};

}  // namespace

class ImageInterrupt : public ::testing::TestWithParam<Case> {};

TEST_P(ImageInterrupt, ASignalAtAnyStopOfTheWriteLeavesAWholeImageAndNothingElse)
{
    const Case& c = GetParam();
    const std::string newBytes = newImage();
    int stop = 1;
    for (;; ++stop) {
        const int signal = c.signals[static_cast<size_t>(stop) % c.signals.size()];
        SCOPED_TRACE("stop " + std::to_string(stop) + ", signal " + std::to_string(signal));
        Sandbox box;
        // For the user nobody: the image writable, the folder not.
        fs::permissions(box.dir(), fs::perms(0755));
        box.write("prog.asm", imageProgram());
        if (c.oldImage) box.write("prog.TAP", oldImage());
        fs::permissions(box.dir() / "prog.asm", fs::perms(0644));
        if (c.oldImage) fs::permissions(box.dir() / "prog.TAP", fs::perms(0666));
        ChildSettings settings = c.settings;
        settings.interruption = Interruption{signal, stop};
        RunResult r = box.runWith({"prog"}, settings);
        if (!r.interrupted) break;
        EXPECT_EQ(r.exitCode, c.endsBySignal ? 128 + signal : 0);
        std::set<std::string> names{"prog.asm"};
        if (box.exists("prog.TAP")) {
            const std::string image = box.read("prog.TAP");
            EXPECT_TRUE(image == newBytes || (c.oldImage && image == oldImage()));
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
    ::testing::Values(Case{"ReplacedByRename", true, {}, kEnding},
                      Case{"WrittenInPlace", true, {.unprivileged = true}, kEnding},
                      Case{"ANewImage", false, {}, kEnding},
                      Case{"ReplacedUnderAHiddenName", true, {.withoutUnnamedFiles = true}, kEnding},
                      Case{"ANewImageUnderAHiddenName", false, {.withoutUnnamedFiles = true}, kEnding},
                      Case{"ANewImageKilled", false, {}, {SIGKILL}},
                      Case{"SignalsIgnoredFromTheStart", true, {.ignoredSignals = kEnding}, kEnding, false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
