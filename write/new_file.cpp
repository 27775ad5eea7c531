#include "new_file.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A hidden name in the folder that claim takes; claim fails with EEXIST
// where the name is taken already, and then another is tried.
std::optional<std::string> claimHidden(const std::string& folder, const std::function<bool(const char*)>& claim)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    auto seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                (static_cast<uint64_t>(::getpid()) << 40);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = folder + ".keldo-";
        for (int i = 0; i < 6; ++i) {
            seed = seed * 6364136223846793005u + 1442695040888963407u;
            name.push_back(kLetters[(seed >> 33) % (sizeof kLetters - 1)]);
        }
        if (claim(name.c_str())) return name;
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

// The name by which an open file can be linked: the process's own view of it.
std::string selfName(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

bool linkFile(int fd, const char* path)
{
    return ::linkat(AT_FDCWD, selfName(fd).c_str(), AT_FDCWD, path, AT_SYMLINK_FOLLOW) == 0;
}

// Moves the name, failing where the new one is taken. Where the file system
// takes no flags on a rename, a hard link does the same; where it has no
// hard links either, the plain rename is left, after a look.
bool renameNoReplace(const char* from, const char* to)
{
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
#endif
    if (::link(from, to) == 0) {
        ::unlink(from);
        return true;
    }
    if (errno != EPERM && errno != ENOTSUP && errno != ENOSYS) return false;
    struct stat there {};
    return ::lstat(to, &there) != 0 && errno == ENOENT && ::rename(from, to) == 0;
}

}  // namespace

NewFile::NewFile(std::string folder, int fd, bool unnamed)
    : folder_(std::move(folder)), file_(fd), unnamed_(unnamed)
{
}

NewFile::NewFile(NewFile&& other) noexcept
    : folder_(std::move(other.folder_)),
      file_(std::move(other.file_)),
      unnamed_(other.unnamed_),
      hidden_(std::move(other.hidden_))
{
    other.hidden_.clear();
}

NewFile::~NewFile()
{
    if (!hidden_.empty()) ::unlink(hidden_.c_str());
}

std::optional<NewFile> NewFile::make(const std::string& folder, mode_t mode)
{
    const int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY;
#ifdef O_TMPFILE
    // Linked later through /proc; without it, the hidden name serves.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | flags, mode);
    if (fd >= 0 && ::access(selfName(fd).c_str(), F_OK) == 0) return NewFile(folder, fd, true);
    if (fd >= 0) ::close(fd);
#endif
    int hiddenFd = -1;
    auto hidden = claimHidden(folder, [&](const char* name) {
        hiddenFd = ::open(name, O_CREAT | O_EXCL | flags, mode);
        return hiddenFd >= 0;
    });
    if (!hidden) return std::nullopt;
    NewFile file(folder, hiddenFd, false);
    file.hidden_ = *hidden;
    return file;
}

NewFile::Placed NewFile::claim(const std::string& path)
{
    if (unnamed_) {
        // Linked while open, as only an open unnamed file can be; a close
        // that fails takes the name away again.
        if (!linkFile(file_.fd(), path.c_str())) return Placed::refused;
        if (file_.close()) return Placed::done;
        ::unlink(path.c_str());
        return Placed::closeFailed;
    }
    if (!file_.close()) return Placed::closeFailed;
    if (!renameNoReplace(hidden_.c_str(), path.c_str())) return Placed::refused;
    hidden_.clear();
    return Placed::done;
}

NewFile::Placed NewFile::replace(const std::string& path)
{
    if (unnamed_) {
        // No link replaces a name: the file gets a hidden one first.
        auto hidden = claimHidden(folder_, [&](const char* name) { return linkFile(file_.fd(), name); });
        if (!hidden) return Placed::refused;
        hidden_ = *hidden;
    }
    if (!file_.close()) return Placed::closeFailed;
    if (::rename(hidden_.c_str(), path.c_str()) != 0) return Placed::refused;
    hidden_.clear();
    return Placed::done;
}
