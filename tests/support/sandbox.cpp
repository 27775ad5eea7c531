#include "sandbox.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <cstdlib>
#include <fstream>
#include <grp.h>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "runner.h"
#include "user_namespace.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// The exit code of the sandbox's child where its set-up failed.
constexpr int kSetUpFailed = 126;

// The child's next wait status (it ended, or a traced child stopped), or
// none when nothing has changed by the deadline. The first looks only
// yield, as a traced child stops hundreds of times in a run; then the
// pauses between looks grow, so that a long run costs little.
std::optional<int> statusBy(pid_t pid, std::chrono::steady_clock::time_point deadline)
{
    std::chrono::microseconds pause(50);
    for (int look = 0;; ++look) {
        int status = 0;
        const pid_t got = ::waitpid(pid, &status, WNOHANG);
        if (got == pid) return status;
        if (got < 0 && errno != EINTR) throw std::runtime_error("cannot wait for keldo");
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        if (look < 1000) {
            std::this_thread::yield();
            continue;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(10000));
    }
}

// Gives the owner every right on each folder from this one down, so that
// the tree can be removed after a test that took some away.
void openFolders(const fs::path& folder)
{
    std::error_code ignored;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (fs::directory_iterator entry(folder, ignored), end; entry != end; entry.increment(ignored))
        if (entry->is_directory(ignored) && !entry->is_symlink(ignored)) openFolders(entry->path());
}

void* signalArgument(int signal) { return reinterpret_cast<void*>(static_cast<intptr_t>(signal)); }

// Follows the traced child from its stop after exec through the system
// calls of its image write, sends the signal at the stop asked for (and
// sets sent), and lets it run on untraced from there or from the end of
// the write. The wait status when the child ended while traced.
std::optional<int> interruptAt(pid_t pid, const Interruption& interruption,
                               std::chrono::steady_clock::time_point deadline, bool& sent)
{
    bool execStop = true;
    int markers = 0;  // calls that set SIGXFSZ: the write's first and last
    int stops = 0;
    for (;;) {
        const std::optional<int> status = statusBy(pid, deadline);
        if (!status || !WIFSTOPPED(*status)) return status;
        int pass = WSTOPSIG(*status);
        if (execStop) {
            execStop = false;
            ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, signalArgument(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
            pass = 0;
        } else if (pass == (SIGTRAP | 0x80)) {
            __ptrace_syscall_info info {};
            ::ptrace(PTRACE_GET_SYSCALL_INFO, pid, reinterpret_cast<void*>(sizeof info), &info);
            const bool marker = info.op == PTRACE_SYSCALL_INFO_ENTRY && info.entry.nr == SYS_rt_sigaction &&
                                info.entry.args[0] == SIGXFSZ;
            markers += marker ? 1 : 0;
            if (markers > 0 && ++stops == interruption.atStop) {
                ::kill(pid, interruption.signal);
                sent = true;
            }
            if (sent || markers == 2) {
                ::ptrace(PTRACE_DETACH, pid, nullptr, nullptr);
                return std::nullopt;
            }
            pass = 0;
        }
        // A signal keldo got on its own goes on to it.
        ::ptrace(PTRACE_SYSCALL, pid, nullptr, signalArgument(pass));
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
    // Made here, as the child may not make files in a folder a test closed.
    std::ofstream(dir_ / ".stdout", std::ios::binary);
}

Sandbox::~Sandbox()
{
    openFolders(dir_);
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

RunResult Sandbox::run(const std::vector<std::string>& args) const { return runWith(args, {}); }

RunResult Sandbox::runWith(const std::vector<std::string>& args, const ChildSettings& settings) const
{
    std::vector<std::string> argv{KELDO_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    return spawn(std::move(argv), settings);
}

RunResult Sandbox::shell(const std::string& command, const ChildSettings& settings) const
{
    return spawn({"/bin/sh", "-c", command}, settings);
}

RunResult Sandbox::spawn(std::vector<std::string> argStrings, const ChildSettings& settings) const
{
    // Everything the child needs is made before the fork: between fork and
    // exec it makes only async-signal-safe calls.
    std::string outPath = (dir_ / ".stdout").string();
    std::string dir = dir_.string();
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
    std::vector<rlimit> values;
    for (const auto& [resource, value] : settings.limits) values.push_back(rlimit{value, value});
    // The runner is another user only where the tests run as root.
    const bool otherUser = settings.unprivileged && runnerUser() != ::geteuid();
    const uid_t uid = otherUser ? runnerUser() : 0;
    const gid_t gid = otherUser ? runnerGroup() : 0;
    const bool ownUserNamespace = settings.withoutUnnamedFiles && mountWay() == MountWay::ownUserNamespace;
    const IdMaps maps = idMaps();

    // Opened here, so that the user nobody can start it even where the
    // folders on its path let only root through (a clone in mktemp -d).
    const int program = ::open(argv[0], O_RDONLY | O_CLOEXEC);
    if (program < 0) throw std::runtime_error(std::string("cannot open ") + argv[0]);
    // The child names a step of its set-up that failed here; the exec
    // closes it, so that a child that starts keldo costs one empty read.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        ::close(program);
        throw std::runtime_error("cannot make the sandbox's pipe");
    }
    char fdFolder[32];
    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(program);
        ::close(report[0]);
        ::close(report[1]);
        throw std::runtime_error("cannot fork");
    }
    if (pid == 0) {
        ::close(report[0]);
        const auto fail = [&](const char* step, int code = kSetUpFailed) {
            const FailedStep failed{step, errno};
            (void)!::write(report[1], &failed, sizeof failed);
            ::_exit(code);
        };
        // A process group of its own, so that a run that does not end is
        // killed together with the opener it may be waiting for.
        if (::setpgid(0, 0) != 0) fail("setpgid");
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0) fail("opening .stdout");
        if (::dup2(out, 1) < 0) fail("dup2 of .stdout");
        if (::close(out) != 0) fail("close of .stdout");
        if (::chdir(dir.c_str()) != 0) fail("chdir");
        // Before the limits, which are keldo's alone.
        if (ownUserNamespace)
            if (const char* step = enterOwnUserNamespace(maps)) fail(step);
        if (settings.withoutUnnamedFiles)
            if (const char* step = hideOwnFdFolder(fdFolder)) fail(step);
        for (size_t i = 0; i < values.size(); ++i)
            if (::setrlimit(settings.limits[i].first, &values[i]) != 0) fail("setrlimit");
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        for (int signal : settings.ignoredSignals)
            if (::sigaction(signal, &ignore, nullptr) != 0) fail("sigaction");
        if (otherUser) {
            if (::setgroups(0, nullptr) != 0) fail("setgroups");
            if (::setgid(gid) != 0) fail("setgid");
            if (::setuid(uid) != 0) fail("setuid");
        }
        if (settings.interruption && ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) fail("ptrace(PTRACE_TRACEME)");
        ::fexecve(program, argv.data(), envp.data());
        fail("fexecve", 127);
    }
    ::close(report[1]);
    FailedStep failed;
    ssize_t got = 0;
    while ((got = ::read(report[0], &failed, sizeof failed)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    if (got == static_cast<ssize_t>(sizeof failed)) {
        ::close(program);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        throw std::runtime_error(std::string("the sandbox's child could not start ") + argv[0] + ": " + failed.step +
                                 ": " + std::strerror(failed.error) + " (exit code " +
                                 std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) +
                                 ", the sandbox's own, not keldo's)");
    }
    ::close(program);
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + runBound_;
    RunResult result;
    std::optional<int> ended;
    if (settings.interruption) ended = interruptAt(pid, *settings.interruption, deadline, result.interrupted);
    if (settings.signalAfter) {
        const auto [signal, delay] = *settings.signalAfter;
        ended = statusBy(pid, std::min(deadline, start + delay));
        // A loaded machine may take longer to get keldo there.
        while (!ended && processState(std::to_string(pid)) != 'S' && std::chrono::steady_clock::now() < deadline)
            ended = statusBy(pid, std::min(deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(10)));
        if (!ended) result.interrupted = ::kill(pid, signal) == 0;
    }
    if (!ended) ended = statusBy(pid, deadline);
    if (!ended) {
        ::kill(-pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        throw std::runtime_error("keldo did not end within " + std::to_string(runBound_.count()) +
                                 " ms and was killed");
    }
    const int status = *ended;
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

std::optional<char> processState(const std::string& pid)
{
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string text;
    std::getline(stat, text);
    const size_t name = text.rfind(')');
    if (name == std::string::npos || name + 2 >= text.size()) return std::nullopt;
    return text[name + 2];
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

std::string repeat(const std::string& piece, size_t times)
{
    std::string text;
    text.reserve(piece.size() * times);
    for (size_t i = 0; i < times; ++i) text += piece;
    return text;
}

std::string word(int value)
{
    return std::string{static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}
