/*
 * Owns one descriptor and closes it once. PUTBYTES loops over write or pwrite until every byte is
 * taken.
 */
#include "descriptor.h"

#include <cerrno>
#include <unistd.h>

#include "write_signals.h"

Descriptor::~Descriptor()
{
    if (fd_ >= 0) ::close(fd_);
}

bool Descriptor::close()
{
    const int fd = fd_;
    // Cleared before the close, so neither a second close nor the destructor closes the number
    // again, even after a failed close.
    fd_ = -1;
    return fd >= 0 && ::close(fd) == 0;
}

bool PUTBYTES(int fd, std::string_view bytes, std::optional<off_t> at, size_t* written, bool interruptible)
{
    auto stopped = [&] {
        if (!interruptible || !WriteSignals::interrupted()) return false;
        errno = EINTR;
        return true;
    };
    size_t done = 0;
    if (written) *written = 0;
    while (done < bytes.size()) {
        if (stopped()) return false;
        const char* from = bytes.data() + done;
        const size_t left = bytes.size() - done;
        // With an offset, each retry starts past what is done: at offset 10 with 4 bytes done, the
        // write goes to 14.
        ssize_t wrote = at ? ::pwrite(fd, from, left, *at + static_cast<off_t>(done)) : ::write(fd, from, left);
        if (wrote < 0 && errno == EINTR) continue;
        // A write that takes nothing would be tried forever: the device
        // failed, as the system's own EIO says.
        if (wrote == 0) errno = EIO;
        if (wrote <= 0) return false;
        done += static_cast<size_t>(wrote);
        if (written) *written = done;
    }
    return !stopped();
}
