// An open file descriptor owned by one scope, and whole writes to one.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return fd_; }
    bool open() const { return fd_ >= 0; }
    // Closes it now and tells whether the close went well: a file system
    // such as NFS reports a write that failed late only here.
    bool close();

private:
    int fd_;
};

// Whether two statuses are of one file: the same inode on the same device.
inline bool SAMEFILE(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Writes all the bytes, at the offset or where the file stands; written,
// where given, counts what reached the file. An interruptible write also
// stops once a signal has been noted (write_signals.h), between two writes
// or in a waiting one. On a failure errno tells why (EINTR for a noted
// signal).
bool PUTBYTES(int fd, std::string_view bytes, std::optional<off_t> at, size_t* written = nullptr,
              bool interruptible = true);
