// A fresh temporary directory in which the built keldo runs as a user runs
// it, with PATH holding only a stand-in xdg-open that records its arguments.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <utility>
#include <vector>

struct RunResult {
    std::string output;  // standard output, byte for byte
    int exitCode = -1;   // 128 and the signal's number for a run a signal ended
    bool interrupted = false;  // the signal of the interruption or signalAfter was sent
};

// A signal sent to keldo at one of the system-call stops of its image
// write, counted from 1 at the entry of the call that sets SIGXFSZ aside
// for the write, up to the entry of the call that gives it back. keldo is
// traced up to there (ptrace) and then runs on freely.
struct Interruption {
    int signal = 0;
    int atStop = 0;
};

// What the keldo process alone gets, set in it between fork and exec.
struct ChildSettings {
    std::vector<std::pair<int, rlim_t>> limits;  // setrlimit resource and value (soft and hard)
    std::vector<int> ignoredSignals;
    // Without root's powers: as the user nobody when the tests run as root,
    // else as the caller (runnerUser() in runner.h names which).
    bool unprivileged = false;
    // In a mount namespace of its own with its /proc/self/fd hidden: a
    // system that offers no way to name an unnamed file. Made the way the
    // trial in user_namespace.h found (mountsUnavailable() tells whether
    // there is one).
    bool withoutUnnamedFiles = false;
    std::optional<Interruption> interruption;
    // A signal sent to keldo once that long has passed since its start and
    // it waits asleep (as on a full pipe), unless it has ended.
    std::optional<std::pair<int, std::chrono::milliseconds>> signalAfter;
};

// Far above the largest run of the tests, which takes under a second with
// the sanitizers: a run still going at the end has hung.
inline constexpr std::chrono::milliseconds kRunBound{60000};

class Sandbox {
public:
    explicit Sandbox(std::chrono::milliseconds runBound = kRunBound);
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    // Writes a file below the directory, creating its folders.
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;
    // Runs keldo with these arguments in the directory. A run that has not
    // ended within the bound is killed, and run throws; so it does, naming
    // the step, where the child's set-up before keldo's start failed.
    RunResult run(const std::vector<std::string>& args) const;
    // The same with limits, ignored signals or another user for keldo alone.
    RunResult runWith(const std::vector<std::string>& args, const ChildSettings& settings) const;
    // Runs sh -c with the command in the directory, as keldo would be run.
    RunResult shell(const std::string& command, const ChildSettings& settings = {}) const;
    // One entry per start of the opener: its arguments joined by "\x1F".
    std::vector<std::string> openerCalls() const;

private:
    RunResult spawn(std::vector<std::string> argv, const ChildSettings& settings) const;

    std::filesystem::path dir_;
    std::filesystem::path bin_;
    std::chrono::milliseconds runBound_;
};

// The state letter of a process ('S' asleep, 'Z' ended but not reaped):
// what /proc/PID/stat holds after the name in parentheses; none when the
// process is gone.
std::optional<char> processState(const std::string& pid);

// What a run prints that echoes the main file's name and then writes these
// messages, each as its line and an empty line.
std::string echoed(const std::string& name, const std::vector<std::string>& messages = {});

// Source text from lines, each ended by CR LF.
std::string crlf(const std::vector<std::string>& lines);
// Bytes from a text of hexadecimal pairs such as "3E 05 C9".
std::string hexBytes(const std::string& hex);
// A text of hexadecimal pairs from bytes, for readable failures.
std::string toHex(const std::string& bytes);
// The piece written that many times.
std::string repeat(const std::string& piece, size_t times);
// A 16-bit value as two bytes, low byte first.
std::string word(int value);
