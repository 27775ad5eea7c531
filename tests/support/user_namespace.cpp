/*
 * Finds once per process how a child may get a mount of its own, and gives the steps a child takes
 * between fork and exec to get there. A forked trial child tries a direct mount namespace and,
 * only where that is refused, a user namespace first, then sends a raw TrialReport back through a
 * pipe, so the test process itself never unshares. The steps allocate nothing and report failure
 * by returning a constant text naming the step, with errno left set.
 */
#include "user_namespace.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Compared by address: the trial tells a refused namespace call from a
// later step that failed.
constexpr char kUnshareUser[] = "unshare(CLONE_NEWUSER)";
constexpr char kUnshareMount[] = "unshare(CLONE_NEWNS)";

// The errors of a namespace call that a system gives where it allows no
// such namespace (a container's filter, no capability, a kernel without).
bool refusal(int error) { return error == EPERM || error == EACCES || error == ENOSYS || error == EINVAL; }

// One write call carries the whole text, and a short write fails. The write's errno is restored
// after close, so the caller sees why the write failed rather than whatever close set.
bool writeText(const char* path, const char* text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const size_t length = std::strlen(text);
    const bool written = ::write(fd, text, length) == static_cast<ssize_t>(length);
    const int error = errno;
    const bool closed = ::close(fd) == 0;
    if (!written) errno = error;
    return closed && written;
}

// "/proc/PID" and the rest for the process, written into the buffer
// without allocating.
template <size_t N>
const char* procPath(char (&buffer)[N], pid_t pid, const char* rest)
{
    // "/proc/" and the digits are copied without a bound: 6 bytes plus at most 10 digits of a
    // 32-bit pid, which leaves room in 32 bytes for the rest, the only part that is cut to fit.
    static_assert(N >= 32);
    char digits[16];
    int count = 0;
    // Digits come out lowest first and are copied back reversed: 4321 yields '1','2','3','4', then
    // "/proc/4321". A pid of 0 or less gives no digits at all.
    for (; pid > 0 && count < 16; pid /= 10) digits[count++] = static_cast<char>('0' + pid % 10);
    char* at = buffer;
    for (const char* part = "/proc/"; *part;) *at++ = *part++;
    while (count > 0) *at++ = digits[--count];
    for (const char* part = rest; *part && at < buffer + N - 1;) *at++ = *part++;
    *at = '\0';
    return buffer;
}

void waitFor(pid_t pid, int& status)
{
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

void closeBoth(int (&fds)[2])
{
    ::close(fds[0]);
    ::close(fds[1]);
}

// Root enters with every id mapped: a helper forked before the unshare
// stays outside and writes the maps once the caller is inside.
const char* enterWithMapsFromOutside(const IdMaps& maps)
{
    // Indexed by the helper's word[0]: 0 when no word came back, 1 or 2 for the map that failed.
    static constexpr const char* kSteps[] = {"the id maps' writer (no word back)", "writing uid_map from outside",
                                             "writing gid_map from outside"};
    int go[2];
    int back[2];
    if (::pipe2(go, O_CLOEXEC) != 0) return "pipe2 for the id maps";
    if (::pipe2(back, O_CLOEXEC) != 0) {
        closeBoth(go);
        return "pipe2 for the id maps";
    }
    // Taken before the fork, because the helper needs the caller's pid to write its maps under
    // /proc.
    const pid_t self = ::getpid();
    const pid_t helper = ::fork();
    if (helper < 0) {
        closeBoth(go);
        closeBoth(back);
        return "fork of the id maps' writer";
    }
    if (helper == 0) {
        ::close(go[1]);
        ::close(back[0]);
        char byte = 0;
        // The helper writes nothing until the caller has unshared. End of file, seen when the
        // caller closes go without writing, lets it leave silently.
        if (::read(go[0], &byte, 1) == 1) {
            char path[32];
            int word[2] = {0, 0};
            if (!writeText(procPath(path, self, "/uid_map"), maps.uids))
                word[0] = 1;
            else if (!writeText(procPath(path, self, "/gid_map"), maps.gids))
                word[0] = 2;
            if (word[0] != 0) word[1] = errno;
            (void)!::write(back[1], word, sizeof word);
        }
        ::_exit(0);
    }
    ::close(go[0]);
    ::close(back[1]);
    const bool entered = ::unshare(CLONE_NEWUSER) == 0;
    // Kept before write and close can change errno, for the kUnshareUser return below.
    const int unshareError = errno;
    if (entered) (void)!::write(go[1], "+", 1);
    ::close(go[1]);
    // These defaults read as "no word back" with EIO when the helper never answers.
    int word[2] = {0, EIO};
    const bool heard = entered && ::read(back[0], word, sizeof word) == static_cast<ssize_t>(sizeof word);
    ::close(back[0]);
    int status = 0;
    waitFor(helper, status);
    if (!entered) {
        errno = unshareError;
        return kUnshareUser;
    }
    if (!heard || word[0] != 0) {
        errno = word[1];
        return kSteps[heard ? word[0] : 0];
    }
    return nullptr;
}

// What the trial's child found.
struct TrialReport {
    bool found = false;
    MountWay way = MountWay::direct;
    int directRefusal = 0;
    int userRefusal = 0;
    FailedStep failed;
};

struct Trial {
    std::optional<MountWay> way;
    std::string unavailable;  // the reason, where both ways are refused
    std::string failure;      // the step that failed and why
};

// Tried in a child that does what the sandbox's child does, so that the
// test process stays as it is.
TrialReport tryInChild(const IdMaps& maps)
{
    TrialReport report;
    char folder[32];
    // The direct way comes first. Only a refusal of the mount-namespace unshare moves on to a user
    // namespace; any other failure is reported as it stands.
    const char* step = hideOwnFdFolder(folder);
    if (!step) {
        report.found = true;
        return report;
    }
    if (step != kUnshareMount || !refusal(errno)) {
        report.failed = {step, errno};
        return report;
    }
    report.directRefusal = errno;
    step = enterOwnUserNamespace(maps);
    // A refused user namespace as well leaves found false and no failed step, which runTrial turns
    // into the unavailable reason.
    if (step == kUnshareUser && refusal(errno)) {
        report.userRefusal = errno;
        return report;
    }
    // Once a user namespace is entered, any failure counts as a failure of the trial, not a
    // refusal.
    if (!step) step = hideOwnFdFolder(folder);
    if (step) {
        report.failed = {step, errno};
        return report;
    }
    report.found = true;
    report.way = MountWay::ownUserNamespace;
    return report;
}

Trial runTrial()
{
    const IdMaps maps = idMaps();
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) return {{}, {}, std::string("pipe2 for the trial: ") + std::strerror(errno)};
    const pid_t pid = ::fork();
    if (pid < 0) {
        closeBoth(pipe);
        return {{}, {}, std::string("fork of the trial: ") + std::strerror(errno)};
    }
    if (pid == 0) {
        ::close(pipe[0]);
        // The namespace changes stay in this child, which exits after one write of the report.
        const TrialReport report = tryInChild(maps);
        (void)!::write(pipe[1], &report, sizeof report);
        ::_exit(0);
    }
    ::close(pipe[1]);
    TrialReport report;
    ssize_t got = 0;
    while ((got = ::read(pipe[0], &report, sizeof report)) < 0 && errno == EINTR) {
    }
    ::close(pipe[0]);
    int status = 0;
    waitFor(pid, status);
    // A read shorter than the whole report counts as no report.
    if (got != static_cast<ssize_t>(sizeof report)) return {{}, {}, "the trial's child ended without a report"};
    if (report.failed.step)
        return {{}, {}, std::string(report.failed.step) + ": " + std::strerror(report.failed.error)};
    if (report.found) return {report.way, {}, {}};
    return {{},
            std::string("needs the right to mount (root with CAP_SYS_ADMIN, or user namespaces): ") + kUnshareMount +
                ": " + std::strerror(report.directRefusal) + "; " + kUnshareUser + ": " +
                std::strerror(report.userRefusal),
            {}};
}

const Trial& trial()
{
    // Built on the first call only. A failure is kept and thrown again on each later call.
    static const Trial found = runTrial();
    if (!found.failure.empty()) throw std::runtime_error("the trial of a private mount failed: " + found.failure);
    return found;
}

}  // namespace

IdMaps idMaps()
{
    IdMaps maps {};
    // Root maps ids 0 up to 4294967295 one to one. Another user maps only its own ids: euid 1000
    // gives "1000 1000 1".
    maps.everyId = ::geteuid() == 0;
    if (maps.everyId) {
        std::snprintf(maps.uids, sizeof maps.uids, "0 0 4294967295");
        std::snprintf(maps.gids, sizeof maps.gids, "0 0 4294967295");
    } else {
        std::snprintf(maps.uids, sizeof maps.uids, "%u %u 1", ::geteuid(), ::geteuid());
        std::snprintf(maps.gids, sizeof maps.gids, "%u %u 1", ::getegid(), ::getegid());
    }
    return maps;
}

const char* enterOwnUserNamespace(const IdMaps& maps)
{
    // Root's full maps are written by a helper outside the namespace; other users write their own
    // maps from inside after unsharing.
    if (maps.everyId) return enterWithMapsFromOutside(maps);
    if (::unshare(CLONE_NEWUSER) != 0) return kUnshareUser;
    // Without setgroups denied, no unprivileged process may map a gid.
    if (!writeText("/proc/self/setgroups", "deny")) return "writing /proc/self/setgroups";
    if (!writeText("/proc/self/uid_map", maps.uids)) return "writing /proc/self/uid_map";
    if (!writeText("/proc/self/gid_map", maps.gids)) return "writing /proc/self/gid_map";
    return nullptr;
}

const char* mountInOwnNamespace(const char* source, const char* target, const char* type, unsigned long flags,
                                const char* options)
{
    if (::unshare(CLONE_NEWNS) != 0) return kUnshareMount;
    // Every mount is made private recursively before the new mount, so that shared propagation
    // from / cannot carry it back out.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return "making every mount private";
    if (::mount(source, target, type, flags, options) != 0) return "mount";
    return nullptr;
}

const char* hideOwnFdFolder(char (&buffer)[32])
{
    // A tmpfs of 4 KiB, with source "none", covers /proc/PID/fd, where the pid comes from getpid.
    return mountInOwnNamespace("none", procPath(buffer, ::getpid(), "/fd"), "tmpfs", 0, "size=4k");
}

std::optional<std::string> mountsUnavailable()
{
    const Trial& found = trial();
    // A reason comes back only when no way was found; a failed trial has already thrown in
    // trial().
    if (found.way) return std::nullopt;
    return found.unavailable;
}

MountWay mountWay()
{
    const Trial& found = trial();
    if (!found.way) throw std::runtime_error(found.unavailable);
    return *found.way;
}
