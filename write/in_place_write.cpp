#include "in_place_write.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The file at the path, opened anew; none where it is no longer that file.
int reopen(const std::string& path, const struct stat& old, int flags)
{
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat info {};
    if (fd >= 0 && ::fstat(fd, &info) == 0 && SAMEFILE(info, old)) return fd;
    // Nothing was done through it.
    if (fd >= 0) ::close(fd);
    return -1;
}

// The whole old content, read before any of it changes; none where the
// user may not read the file.
std::optional<std::string> oldContent(const std::string& path, const struct stat& old)
{
    const auto length = static_cast<size_t>(old.st_size);
    if (length == 0) return std::string();
    Descriptor reader(reopen(path, old, O_RDONLY));
    if (!reader.open()) return std::nullopt;
    std::string bytes(length, '\0');
    size_t got = 0;
    while (got < length) {
        ssize_t read = ::pread(reader.fd(), bytes.data() + got, length - got, static_cast<off_t>(got));
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) return std::nullopt;
        got += static_cast<size_t>(read);
    }
    // A reader's close cannot lose anything written.
    reader.close();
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

// The old access and modification dates, which every write and cut moved,
// so that a tool such as make sees the file unchanged.
void restoreDates(int fd, const struct stat& old)
{
#ifdef __APPLE__
    const struct timespec dates[2] = {old.st_atimespec, old.st_mtimespec};
#else
    const struct timespec dates[2] = {old.st_atim, old.st_mtim};
#endif
    ::futimens(fd, dates);
}

}  // namespace

bool WRITEINPLACE(const std::string& path, Descriptor& image, const struct stat& old, std::string_view bytes)
{
    const auto oldLength = static_cast<size_t>(old.st_size);
    const size_t kept = std::min(oldLength, bytes.size());
    const std::optional<std::string> oldBytes = oldContent(path, old);
    // Puts back the old bytes up to there, the old length and the dates.
    auto putBack = [&](size_t upTo) {
        // After a failed close the image's own descriptor is gone.
        Descriptor again(image.open() ? -1 : reopen(path, old, O_WRONLY));
        const int fd = image.open() ? image.fd() : again.fd();
        if (fd < 0) return false;
        if (::ftruncate(fd, static_cast<off_t>(oldLength)) == 0 && oldBytes)
            PUTBYTES(fd, std::string_view(*oldBytes).substr(0, upTo), 0, nullptr, false);
        restoreDates(fd, old);
        // Whatever these closes say, nothing more can be put back.
        image.close();
        again.close();
        return false;
    };
    if (!reserve(image.fd(), bytes.size())) return putBack(0);
    if (!PUTBYTES(image.fd(), bytes.substr(kept), static_cast<off_t>(kept))) return putBack(0);
    size_t done = 0;
    if (!PUTBYTES(image.fd(), bytes.substr(0, kept), 0, &done)) return putBack(done);
    if (bytes.size() < oldLength && ::ftruncate(image.fd(), static_cast<off_t>(bytes.size())) != 0)
        return putBack(kept);
    // The cut may have taken old bytes past the new length.
    if (!image.close()) return putBack(oldLength);
    return true;
}
