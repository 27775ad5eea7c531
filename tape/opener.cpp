#include "tape.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>

#include "services.h"

extern char** environ;

namespace {
#ifdef __APPLE__
constexpr const char* kOpener = "open";
#else
constexpr const char* kOpener = "xdg-open";
#endif
}  // namespace

int SHELLEXECUTE(std::string_view imageName)
{
    // The opener shares standard output: what we wrote must come first.
    FLUSHOUTPUT();
    std::string program(kOpener);
    // A name that begins with "-" would be read as an option; the same file
    // by a name that cannot be.
    std::string argument = (imageName.starts_with("-") ? "./" : "") + std::string(imageName);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, kOpener, nullptr, nullptr, argv, environ) != 0) return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
