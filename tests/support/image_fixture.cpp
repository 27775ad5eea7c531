/*
 * Builds what the image-write tests compare against: the program, the tape bytes it should give,
 * and an old image unlike them. It also helps the tests set and read a file's dates, list a
 * folder, run keldo under strace and pick numbered calls out of the trace. From such a trace it
 * finds the call number that makes the unnamed temporary-file open fail.
 */
#include "image_fixture.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

#include "tape.h"

namespace fs = std::filesystem;

std::string imageProgram() { return crlf({"        ORG 0", "        DEFS 40000"}); }

std::string newImage(const std::string& baseName)
{
    // The expected image is the loader blocks followed by the code blocks of the 40,000 zero bytes
    // that DEFS 40000 reserves at address 0.
    return LOADERBLOCKS(0) + CODEBLOCKS(baseName, 0, std::string(40000, '\0'));
}

std::string oldImage(size_t length)
{
    std::string bytes;
    // Byte i is i*7+1 modulo 256, a pattern that changes at every byte, unlike the long zero run
    // of the new image's code.
    for (size_t i = 0; i < length; ++i) bytes.push_back(static_cast<char>(i * 7 + 1));
    return bytes;
}

std::ostream& operator<<(std::ostream& out, const Dates& dates)
{
    return out << "accessed " << dates.accessed << ", modified " << dates.modified;
}

void dateBack(const fs::path& path)
{
    // utimensat takes the access date first and the modification date second, and flags 0 makes it
    // follow a link.
    const struct timespec dates[2] = {{kOldDates.accessed, 0}, {kOldDates.modified, 0}};
    if (::utimensat(AT_FDCWD, path.c_str(), dates, 0) != 0) throw std::runtime_error("cannot date " + path.string());
}

Dates datesOf(const fs::path& path)
{
    // statusOf uses lstat, so a link's own dates are read, and a missing file gives zeros.
    const struct stat info = statusOf(path);
    return {info.st_atim.tv_sec, info.st_mtim.tv_sec};
}

std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

std::set<std::string> onlyThese(std::set<std::string> names)
{
    // Every sandbox holds .bin (the opener and its log) and .stdout (keldo's output), so these are
    // added to the names a test expects.
    names.insert({".bin", ".stdout"});
    return names;
}

struct stat statusOf(const fs::path& path)
{
    struct stat info {};
    // A failed lstat may leave info partly filled, so it is reset to all zeros, the value that
    // means no file.
    if (::lstat(path.c_str(), &info) != 0) info = {};
    return info;
}

namespace {
const char kStrace[] = "/usr/bin/strace";
}  // namespace

bool haveStrace() { return ::access(kStrace, X_OK) == 0; }

std::string traced(const std::string& options)
{
    // The leak check of the sanitizer build cannot run under a tracer.
    return std::string("ASAN_OPTIONS=detect_leaks=0 ") + kStrace + " -qq -y -o .bin/trace.log " + options + " " +
           KELDO_BINARY + " prog";
}

// Only lines starting with the call name and "(" are counted. past turns true only after a line
// holding after has been checked, so that line itself is never returned. Example: for "openat(a)",
// "write(x)", "openat(b)" with call openat and text b, the result is 2.
int callNumber(const std::string& trace, const std::string& call, const std::string& text, const std::string& after)
{
    std::istringstream lines(trace);
    bool past = after.empty();
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        const bool isCall = line.rfind(call + "(", 0) == 0;
        number += isCall ? 1 : 0;
        if (past && isCall && line.find(text) != std::string::npos) return number;
        past = past || line.find(after) != std::string::npos;
    }
    return 0;
}

std::string injectedCall(const std::string& trace, const std::string& call)
{
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(call + "(", 0) == 0 && line.find("(INJECTED)") != std::string::npos) return line;
    return "";
}

std::string withoutUnnamedFile(const Sandbox& box)
{
    const bool hadImage = box.exists("prog.TAP");
    const std::string image = hadImage ? box.read("prog.TAP") : "";
    // The traced run writes prog.TAP and may log the opener. The old image is written back and
    // both logs removed so the test finds the sandbox as before, apart from the image's mode,
    // dates and links.
    EXPECT_EQ(box.shell(traced("-e trace=openat")).exitCode, 0);
    fs::remove(box.dir() / "prog.TAP");
    fs::remove(box.dir() / ".bin/opener.log");
    if (hadImage) box.write("prog.TAP", image);
    const int open = callNumber(box.read(".bin/trace.log"), "openat", "O_TMPFILE");
    fs::remove(box.dir() / ".bin/trace.log");
    EXPECT_GT(open, 0);
    // when=N makes strace fail only the Nth openat, the one with O_TMPFILE, with EOPNOTSUPP.
    return "-e inject=openat:error=EOPNOTSUPP:when=" + std::to_string(open);
}
