#include "sandbox.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// The child's wait status once it has ended, or none when it is still
// running at the end of the bound. The pauses between looks grow, so that
// a short run is seen at once and a long one costs little.
std::optional<int> endedWithin(pid_t pid, std::chrono::milliseconds bound)
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    std::chrono::microseconds pause(50);
    for (;;) {
        int status = 0;
        const pid_t got = ::waitpid(pid, &status, WNOHANG);
        if (got == pid) return status;
        if (got < 0 && errno != EINTR) throw std::runtime_error("cannot wait for keldo");
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(10000));
    }
}

}  // namespace

Sandbox::Sandbox(std::chrono::milliseconds runBound) : runBound_(runBound)
{
    std::string pattern = (fs::temp_directory_path() / "keldo-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    bin_ = dir_ / ".bin";
    fs::create_directories(bin_);
    std::ofstream opener(bin_ / "xdg-open", std::ios::binary);
    opener << "#!/bin/sh\n"
              "log=\"${0%/*}/opener.log\"\n"
              "first=1\n"
              "for a in \"$@\"; do\n"
              "  if [ $first = 1 ]; then first=0; else printf '\\037' >> \"$log\"; fi\n"
              "  printf '%s' \"$a\" >> \"$log\"\n"
              "done\n"
              "printf '\\n' >> \"$log\"\n";
    opener.close();
    fs::permissions(bin_ / "xdg-open", fs::perms::owner_all);
}

Sandbox::~Sandbox()
{
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
}

void Sandbox::write(const std::string& name, const std::string& bytes) const
{
    fs::path path = dir_ / name;
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Sandbox::read(const std::string& name) const
{
    std::ifstream file(dir_ / name, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

bool Sandbox::exists(const std::string& name) const { return fs::exists(dir_ / name); }

RunResult Sandbox::run(const std::vector<std::string>& args) const
{
    std::string outPath = (dir_ / ".stdout").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addchdir_np(&actions, dir_.c_str());

    std::vector<std::string> argStrings{KELDO_BINARY};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argStrings) argv.push_back(a.data());
    argv.push_back(nullptr);

    // Only the stand-in's folder: with the stand-in removed there is no
    // opener to find, and a desktop's real one is never started.
    std::vector<std::string> envStrings{"PATH=" + bin_.string()};
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("PATH=", 0) != 0) envStrings.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);

    // A process group of its own, so that a run that does not end is
    // killed together with the opener it may be waiting for.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, KELDO_BINARY, &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start keldo");
    const std::optional<int> ended = endedWithin(pid, runBound_);
    if (!ended) {
        ::kill(-pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        throw std::runtime_error("keldo did not end within " + std::to_string(runBound_.count()) +
                                 " ms and was killed");
    }
    const int status = *ended;

    RunResult result;
    result.output = read(".stdout");
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

std::vector<std::string> Sandbox::openerCalls() const
{
    std::vector<std::string> calls;
    std::istringstream log(read(".bin/opener.log"));
    for (std::string line; std::getline(log, line);) calls.push_back(line);
    return calls;
}

std::string echoed(const std::string& name, const std::vector<std::string>& messages)
{
    std::string output = "KELDO 1.50\n\n" + name + "\n";
    for (const auto& message : messages) output += "\n" + message + "\n";
    return output;
}

std::string crlf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

std::string hexBytes(const std::string& hex)
{
    std::string bytes;
    std::istringstream in(hex);
    for (std::string pair; in >> pair;) bytes.push_back(static_cast<char>(std::stoi(pair, nullptr, 16)));
    return bytes;
}

std::string toHex(const std::string& bytes)
{
    std::string hex;
    char buffer[4];
    for (unsigned char b : bytes) {
        std::snprintf(buffer, sizeof buffer, hex.empty() ? "%02X" : " %02X", b);
        hex += buffer;
    }
    return hex;
}
