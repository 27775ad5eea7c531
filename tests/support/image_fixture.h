// What the image-write tests share: a program whose image is large enough
// to be cut short, an old image unlike any new one, its dates, looks at a
// folder, and keldo under strace.
#pragma once

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

#include "runner.h"
#include "sandbox.h"

// 40,000 bytes of code: an image of 40,100 bytes.
std::string imageProgram();
std::string newImage(const std::string& baseName = "prog");
// 70,000 bytes that no image holds, longer than the new one.
std::string oldImage(size_t length = 70000);

// A run on prog, and what it prints: all is well, or the image is not written.
inline const std::string kProgram = imageProgram();
inline const std::string kNewImage = newImage();
inline const std::string kHead = echoed("prog.asm");
inline const std::string kCannotWrite = kHead + "\nCannot write file: prog.TAP\n";
// A file-size limit that the image passes midway.
inline constexpr rlim_t k32KB = 32 * 1024;

// A file's access and modification dates, in seconds.
struct Dates {
    time_t accessed;
    time_t modified;
    bool operator==(const Dates&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Dates& dates);
// What an old image is given, so that a test sees whether a failed write
// left it: modified on 2020-01-01 and read a day later, two dates that a
// put-back must not mix up.
inline constexpr Dates kOldDates{1577836800 + 86400, 1577836800};
void dateBack(const std::filesystem::path& path);
// Looked at before the test reads the file, which moves its access date.
Dates datesOf(const std::filesystem::path& path);

// The names in a folder, its dot files included.
std::set<std::string> namesIn(const std::filesystem::path& folder);
// What a sandbox holds beside these names: the stand-in opener's folder
// and keldo's output.
std::set<std::string> onlyThese(std::set<std::string> names);
// The file's status, not following a link; all zero when there is none.
struct stat statusOf(const std::filesystem::path& path);
// keldo under strace, which makes chosen system calls fail or wait.
bool haveStrace();
inline constexpr char kNoStrace[] = "needs strace (scripts/install-test-tools installs it)";
// A shell command: keldo on prog under strace with these options, each
// descriptor shown with its path (-y), the trace in .bin/trace.log.
std::string traced(const std::string& options);
// Counting the trace's calls of that name from 1, the number of the first
// whose line holds the text and comes after the first line that holds
// after (any line, where after is empty); 0 when there is none.
int callNumber(const std::string& trace, const std::string& call, const std::string& text,
               const std::string& after = "");
// The trace's first line of that call that strace made fail; empty when
// there is none.
std::string injectedCall(const std::string& trace, const std::string& call);
// The strace option that makes the open of an unnamed new file (O_TMPFILE)
// fail, as on a system without it, so that the new file has a hidden name.
// Found by a run on the sandbox as it is, which writes prog.TAP: an old
// image there is written anew after, so the test gives it its mode, dates
// and links after this.
std::string withoutUnnamedFile(const Sandbox& box);
