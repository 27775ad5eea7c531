// The sandbox itself: the binary finds no program but the stand-in opener,
// and a run that does not end fails its test instead of hanging it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "sandbox.h"

namespace {

void writeOpener(const Sandbox& box, const std::string& script)
{
    box.write(".bin/xdg-open", "#!/bin/sh\n" + script);
    std::filesystem::permissions(box.dir() / ".bin/xdg-open", std::filesystem::perms::owner_all);
}

// True once the process is gone or only waits to be reaped, within a few
// seconds.
bool endsSoon(const std::string& pid)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    do {
        const std::optional<char> state = processState(pid);
        if (!state || *state == 'Z') return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

}  // namespace

TEST(Sandbox, TheBinarySearchesOnlyTheStandInFolder)
{
    Sandbox box;
    box.write("prog.asm", crlf({"ORG 32768"}));
    writeOpener(box, "printf '%s' \"$PATH\" > \"${0%/*}/path.log\"\n");
    ASSERT_EQ(box.run({"prog"}).exitCode, 0);
    EXPECT_EQ(box.read(".bin/path.log"), (box.dir() / ".bin").string());
}

TEST(Sandbox, ARunThatDoesNotEndIsKilledWithItsOpener)
{
    // Long enough for the opener to start on a loaded machine.
    Sandbox box(std::chrono::milliseconds(2000));
    box.write("prog.asm", crlf({"ORG 32768"}));
    writeOpener(box, "printf '%s' $$ > \"${0%/*}/opener.pid\"\nwhile :; do :; done\n");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(box.run({"prog"}), std::runtime_error);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    const std::string pid = box.read(".bin/opener.pid");
    ASSERT_FALSE(pid.empty());
    EXPECT_TRUE(endsSoon(pid)) << pid;
}
