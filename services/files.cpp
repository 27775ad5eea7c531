#include "files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The C string of a name, or none when a NUL byte would cut it short.
static std::optional<std::string> pathOf(std::string_view name)
{
    if (name.find('\0') != std::string_view::npos) return std::nullopt;
    return std::string(name);
}

bool ISFILEPRESENT(std::string_view name)
{
    auto path = pathOf(name);
    struct stat info {};
    return path && !path->empty() && ::stat(path->c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<LargeText> READFILE(std::string_view name)
{
    if (!ISFILEPRESENT(name)) return std::nullopt;
    int fd = ::open(pathOf(name)->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    LargeText content;
    // Read at the size the file has, so a large source is not copied as it grows.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0) content.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    while (true) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        content.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return content;
}

std::string READWHOLEFILE(std::string_view name)
{
    auto content = READFILE(name);
    return content ? std::string(*content) : std::string();
}

std::optional<LargeText> READSOURCE(std::string_view name)
{
    auto content = READFILE(name);
    if (content && !content->empty() && content->back() == '\x1A') content->pop_back();
    return content;
}

LargeText READTEXTFILE(std::string_view name) { return READSOURCE(name).value_or(LargeText()); }
