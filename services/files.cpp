#include "files.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The C string of a name, or none when a NUL byte would cut it short.
static std::optional<std::string> pathOf(std::string_view name)
{
    if (name.find('\0') != std::string_view::npos) return std::nullopt;
    return std::string(name);
}

namespace {

// Ignores SIGXFSZ while it lives, so that a write past the file-size limit
// fails with EFBIG instead of ending the process. The disposition before
// comes back after it, and so the opener, started later, gets that one.
class SizeLimitSignalIgnored {
public:
    SizeLimitSignalIgnored()
    {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignore, &previous_);
    }
    ~SizeLimitSignalIgnored() { ::sigaction(SIGXFSZ, &previous_, nullptr); }
    SizeLimitSignalIgnored(const SizeLimitSignalIgnored&) = delete;
    SizeLimitSignalIgnored& operator=(const SizeLimitSignalIgnored&) = delete;

private:
    struct sigaction previous_ {};
};

// The path up to and with its last "/", or nothing.
std::string folderOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The name that a chain of symbolic links ends in, a relative link read
// from the folder that holds it; the path itself when it is no link; none
// for a chain that does not end.
std::optional<std::string> linkTarget(std::string path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        char target[PATH_MAX];
        ssize_t length = ::readlink(path.c_str(), target, sizeof target);
        if (length <= 0 || static_cast<size_t>(length) == sizeof target) return std::nullopt;
        std::string next(target, static_cast<size_t>(length));
        path = next.front() == '/' ? next : folderOf(path) + next;
    }
    return std::nullopt;
}

bool writeAll(int fd, std::string_view bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<size_t>(wrote);
    }
    return true;
}

// Written over what the file holds, then cut to length when asked.
bool writeInPlace(const std::string& path, std::string_view bytes, bool cut)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool written = writeAll(fd, bytes) && (!cut || ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0);
    return ::close(fd) == 0 && written;
}

mode_t fileCreationMask()
{
    mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Written whole to a new file beside the path, which then takes the path's
// place, so that a write that fails leaves the old file as it was. The new
// file gets the old one's mode and, where allowed, its owner. Where the
// folder takes no new file, the file is written over as it always was.
bool replace(const std::string& path, const struct stat* old, std::string_view bytes)
{
    const std::string folder = folderOf(path);
    std::string temporary = folder + "." + path.substr(folder.size()) + ".XXXXXX";
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return writeInPlace(path, bytes, true);
    // Only root may give a file away; anyone else keeps it as their own.
    [[maybe_unused]] int owned = old ? ::fchown(fd, old->st_uid, old->st_gid) : 0;
    const mode_t mode = old ? old->st_mode & 07777 : 0666 & ~fileCreationMask();
    bool written = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes);
    written = ::close(fd) == 0 && written;
    if (written && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

}  // namespace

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

bool WRITEWHOLEFILE(std::string_view name, std::string_view bytes)
{
    auto path = pathOf(name);
    if (!path || path->empty()) return false;
    auto target = linkTarget(*path);
    if (!target) return false;
    SizeLimitSignalIgnored ignored;
    struct stat old {};
    if (::stat(target->c_str(), &old) != 0) return replace(*target, nullptr, bytes);
    // A device or a pipe is written as it is; a folder refuses the write.
    if (!S_ISREG(old.st_mode)) return writeInPlace(*target, bytes, false);
    // The rename needs only the folder's leave: the image's own is asked
    // for by opening it for writing, which changes nothing in it.
    int fd = ::open(target->c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return replace(*target, &old, bytes);
}
