// WRITEWHOLEFILE: how a file gets its new bytes. Each file is written the
// way that keeps what it is: a plain file is replaced by a complete new
// one, anything else is written in place, and a failure on either way
// leaves the old content as it was.
#include "files.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/xattr.h>
#endif

#include "new_file.h"
#include "text.h"
#include "write_signals.h"

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Writes the bytes, at the offset or where the file stands; done counts
// what reached it. An interruptible write stops at a noted signal too.
bool put(int fd, std::string_view bytes, std::optional<off_t> at, size_t& done, bool interruptible = true)
{
    done = 0;
    while (done < bytes.size()) {
        if (interruptible && WriteSignals::interrupted()) return false;
        const char* from = bytes.data() + done;
        const size_t left = bytes.size() - done;
        ssize_t wrote = at ? ::pwrite(fd, from, left, *at + static_cast<off_t>(done)) : ::write(fd, from, left);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<size_t>(wrote);
    }
    return !(interruptible && WriteSignals::interrupted());
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the file carries extended attributes, its ACL among them. Where
// they cannot be listed, it is taken to carry some.
bool carriesAttributes(int fd)
{
#ifdef __linux__
    const ssize_t size = ::flistxattr(fd, nullptr, 0);
    return size > 0 || (size < 0 && errno != ENOTSUP);
#else
    (void)fd;
    return true;
#endif
}

// The path up to and with its last "/", or empty for the current folder.
std::string folderOf(const std::string& path) { return std::string(FIRSTBYTES(path, LASTPOSITION("/", path))); }

// A file whose identity a new file can have in full: the name is the file
// itself, not a link to it, and it has one link and no attributes.
bool replaceable(const struct stat& named, const struct stat& old, int fd)
{
    return S_ISREG(named.st_mode) && sameFile(named, old) && old.st_nlink == 1 && !carriesAttributes(fd);
}

// Gives the new file the old one's owner, group and mode, and tells
// whether it now matches the old one in all of them and carries no
// attributes (a folder's default ACL would give it some).
bool takesIdentity(int fd, const struct stat& old)
{
    struct stat now {};
    if (::fstat(fd, &now) != 0) return false;
    // Only root may give a file away; anyone else may choose among their groups.
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    const mode_t mode = old.st_mode & 07777;
    if (::fchmod(fd, mode) != 0 || ::fstat(fd, &now) != 0) return false;
    return now.st_uid == old.st_uid && now.st_gid == old.st_gid && (now.st_mode & 07777) == mode &&
           !carriesAttributes(fd);
}

enum class Outcome { written, failed, notThisWay };

// A complete new file takes the image's place by rename. Where no new file
// can be made, it cannot be the same, or the rename is refused (another's
// file in a sticky folder, a mount), the image is to be written in place.
Outcome replaceByRename(const std::string& path, const struct stat& old, std::string_view bytes)
{
    auto file = NewFile::make(folderOf(path));
    if (!file || !takesIdentity(file->fd(), old)) return Outcome::notThisWay;
    size_t done = 0;
    if (!put(file->fd(), bytes, 0, done))
        return WriteSignals::interrupted() ? Outcome::failed : Outcome::notThisWay;
    if (WriteSignals::interrupted()) return Outcome::failed;
    return file->name(path, true) ? Outcome::written : Outcome::notThisWay;
}

// The first length bytes of the file at the path, read through a second
// opening of it; none when the user may not read it.
std::optional<std::string> firstBytes(const std::string& path, const struct stat& old, size_t length)
{
    if (length == 0) return std::string();
    Descriptor reader(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    if (reader.fd() < 0 || ::fstat(reader.fd(), &info) != 0 || !sameFile(info, old)) return std::nullopt;
    std::string bytes(length, '\0');
    size_t got = 0;
    while (got < length) {
        ssize_t read = ::pread(reader.fd(), bytes.data() + got, length - got, static_cast<off_t>(got));
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) return std::nullopt;
        got += static_cast<size_t>(read);
    }
    return bytes;
}

// Takes the space of the new length before any old byte changes, so that a
// full disk or a file-size limit fails here. Where the system cannot, the
// part past the old length, written first, takes it.
bool reserve(int fd, size_t length)
{
#ifdef __linux__
    if (length == 0) return true;
    while (::fallocate(fd, 0, 0, static_cast<off_t>(length)) != 0) {
        if (errno == EOPNOTSUPP || errno == ENOSYS) return true;
        if (errno != EINTR) return false;
    }
#else
    (void)fd;
    (void)length;
#endif
    return true;
}

// Written over the old image, which so keeps its inode and all it carries.
// A failure puts back the old bytes written over and the old length; only
// the first bytes up to the new length are kept aside for that.
bool writeInPlace(const std::string& path, int fd, const struct stat& old, std::string_view bytes)
{
    const auto oldLength = static_cast<uint64_t>(old.st_size);
    const size_t kept = static_cast<size_t>(std::min<uint64_t>(oldLength, bytes.size()));
    const std::optional<std::string> oldBytes = firstBytes(path, old, kept);
    auto putBack = [&](size_t written) {
        size_t ignored = 0;
        if (oldBytes) put(fd, std::string_view(*oldBytes).substr(0, written), 0, ignored, false);
        [[maybe_unused]] int cut = ::ftruncate(fd, static_cast<off_t>(oldLength));
        return false;
    };
    size_t done = 0;
    if (!reserve(fd, bytes.size()) || !put(fd, bytes.substr(kept), static_cast<off_t>(kept), done)) return putBack(0);
    if (!put(fd, bytes.substr(0, kept), 0, done)) return putBack(done);
    if (bytes.size() < oldLength && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) return putBack(kept);
    return true;
}

// A device or a pipe with a reader takes the bytes as it is, and may wait.
bool writeStream(int fd, std::string_view bytes)
{
    const int flags = ::fcntl(fd, F_GETFL);
    size_t done = 0;
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0 && put(fd, bytes, std::nullopt, done);
}

// Where nothing is at the path, a complete new file is given its name.
bool writeNew(const std::string& path, std::string_view bytes)
{
    auto file = NewFile::make(folderOf(path));
    size_t done = 0;
    return file && put(file->fd(), bytes, 0, done) && file->name(path, false);
}

bool writeFile(const std::string& path, std::string_view bytes)
{
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0) return errno == ENOENT && writeNew(path, bytes);
    // Opened as the shell's ">" opens it, so that the system's own checks
    // on links and shared folders apply and a link leads where the system
    // lets it lead; without waiting, so that a pipe with no reader fails.
    Descriptor image(::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
    struct stat old {};
    if (image.fd() < 0 || ::fstat(image.fd(), &old) != 0) return false;
    if (!S_ISREG(old.st_mode)) return writeStream(image.fd(), bytes);
    if (replaceable(named, old, image.fd())) {
        const Outcome outcome = replaceByRename(path, old, bytes);
        if (outcome != Outcome::notThisWay) return outcome == Outcome::written;
    }
    return writeInPlace(path, image.fd(), old, bytes);
}

}  // namespace

bool WRITEWHOLEFILE(std::string_view name, std::string_view bytes)
{
    if (name.empty() || name.find('\0') != std::string_view::npos) return false;
    WriteSignals signals;
    return writeFile(std::string(name), bytes);
}
