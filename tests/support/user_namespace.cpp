#include "user_namespace.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool writeText(const char* path, const char* text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const size_t length = std::strlen(text);
    const bool written = ::write(fd, text, length) == static_cast<ssize_t>(length);
    return ::close(fd) == 0 && written;
}

// "/proc/PID/fd" for the calling process, written into the buffer without
// allocating.
const char* ownFdFolder(char (&buffer)[32])
{
    char digits[16];
    int count = 0;
    for (pid_t pid = ::getpid(); pid > 0 && count < 16; pid /= 10) digits[count++] = static_cast<char>('0' + pid % 10);
    char* at = buffer;
    for (const char* part = "/proc/"; *part;) *at++ = *part++;
    while (count > 0) *at++ = digits[--count];
    for (const char* part = "/fd"; *part;) *at++ = *part++;
    *at = '\0';
    return buffer;
}

}  // namespace

OwnIdMaps ownIdMaps()
{
    OwnIdMaps maps {};
    std::snprintf(maps.uids, sizeof maps.uids, "%u %u 1", ::geteuid(), ::geteuid());
    std::snprintf(maps.gids, sizeof maps.gids, "%u %u 1", ::getegid(), ::getegid());
    return maps;
}

bool enterOwnUserNamespace(const OwnIdMaps& maps)
{
    // Without setgroups denied, no unprivileged process may map a gid.
    return ::unshare(CLONE_NEWUSER) == 0 && writeText("/proc/self/setgroups", "deny") &&
           writeText("/proc/self/uid_map", maps.uids) && writeText("/proc/self/gid_map", maps.gids);
}

bool hideOwnFdFolder(char (&buffer)[32])
{
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("none", ownFdFolder(buffer), "tmpfs", 0, "size=4k") == 0;
}

std::optional<std::string> mountsUnavailable()
{
    if (::geteuid() == 0) return std::nullopt;
    // Tried once, in a child that does what the sandbox's child does, so
    // that the test process stays as it is.
    static const std::optional<std::string> reason = []() -> std::optional<std::string> {
        const OwnIdMaps maps = ownIdMaps();
        const pid_t pid = ::fork();
        if (pid < 0) return "cannot fork";
        if (pid == 0) {
            char folder[32];
            const bool done = enterOwnUserNamespace(maps) && hideOwnFdFolder(folder);
            ::_exit(done ? 0 : errno > 0 && errno < 256 ? errno : 255);
        }
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;
        return std::string("cannot mount in a user namespace of its own: ") +
               (WIFEXITED(status) ? std::strerror(WEXITSTATUS(status)) : "the trial ended by a signal");
    }();
    return reason;
}
