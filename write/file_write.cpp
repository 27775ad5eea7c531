// WRITEWHOLEFILE: looks at what is at the name, lets WRITEWAY choose how the
// file gets its new bytes, and takes that way; a replace that fails asks
// WRITEWAY again.
#include "file_write.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "descriptor.h"
#include "file_attributes.h"
#include "in_place_write.h"
#include "new_file.h"
#include "text.h"
#include "write_signals.h"
#include "write_way.h"

namespace {

// The path up to and with its last "/", or empty for the current folder.
std::string folderOf(const std::string& path) { return std::string(FIRSTBYTES(path, LASTPOSITION("/", path))); }

// Gives the new file the old one's owner, group and mode, and tells whether
// it now matches the old one in all of them and in its extended attributes
// (an SELinux label, an ACL from the folder's default).
bool takesIdentity(int fd, const struct stat& old, const std::optional<Attributes>& oldAttributes)
{
    struct stat now {};
    if (!oldAttributes || ::fstat(fd, &now) != 0) return false;
    // Only root may give a file away; anyone else may choose among their groups.
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    const mode_t mode = old.st_mode & 07777;
    if (::fchmod(fd, mode) != 0 || ::fstat(fd, &now) != 0) return false;
    return now.st_uid == old.st_uid && now.st_gid == old.st_gid && (now.st_mode & 07777) == mode &&
           ATTRIBUTESOF(fd) == oldAttributes;
}

// A complete new file that takes the old one's place by rename; none when
// it did, else where it stopped. The new file is gone again on return.
std::optional<FailedReplace> replace(const std::string& path, const Descriptor& image, const struct stat& old,
                                     std::string_view bytes)
{
    // Closed to others until it has the old mode: it holds the new bytes
    // of a file that may be private.
    auto file = NewFile::make(folderOf(path), 0600);
    if (!file) return FailedReplace{ReplaceStep::makeFile};
    if (!takesIdentity(file->fd(), old, ATTRIBUTESOF(image.fd()))) return FailedReplace{ReplaceStep::identity};
    if (!PUTBYTES(file->fd(), bytes, 0)) return FailedReplace{ReplaceStep::write, errno};
    switch (file->replace(path)) {
    case NewFile::Placed::done: return std::nullopt;
    case NewFile::Placed::closeFailed: return FailedReplace{ReplaceStep::close};
    case NewFile::Placed::refused: break;
    }
    return FailedReplace{ReplaceStep::rename};
}

// A complete new file given the name, where nothing was.
bool writeNew(const std::string& path, std::string_view bytes)
{
    auto file = NewFile::make(folderOf(path), 0666);
    return file && PUTBYTES(file->fd(), bytes, 0) && file->claim(path) == NewFile::Placed::done;
}

// A device or a pipe with a reader takes the bytes as it is, and may wait.
bool writeStream(Descriptor& image, std::string_view bytes)
{
    const int flags = ::fcntl(image.fd(), F_GETFL);
    return flags >= 0 && ::fcntl(image.fd(), F_SETFL, flags & ~O_NONBLOCK) == 0 &&
           PUTBYTES(image.fd(), bytes, std::nullopt) && image.close();
}

// Opened as the shell's ">" opens it but not cut, so that the system's own
// checks on links and shared folders apply and a link leads where the
// system lets it lead; without waiting, so that a pipe with no reader fails
// at once. It is also the proof that the user may write it.
int openForWriting(const std::string& path)
{
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
}

bool writeFile(const std::string& path, std::string_view bytes)
{
    using Found = WriteFacts::Found;
    struct stat named {};
    const bool present = ::lstat(path.c_str(), &named) == 0;
    const bool absent = !present && errno == ENOENT;
    Descriptor image(present ? openForWriting(path) : -1);
    struct stat old {};
    WriteFacts facts;
    if (absent) {
        facts.found = Found::nothing;
    } else if (!image.open() || ::fstat(image.fd(), &old) != 0) {
        facts.found = Found::barred;
    } else {
        facts.found = S_ISREG(old.st_mode) ? Found::file : Found::other;
        facts.nameIsTheFile = S_ISREG(named.st_mode) && SAMEFILE(named, old);
        facts.oneLink = old.st_nlink == 1;
        facts.grows = static_cast<uint64_t>(old.st_size) < bytes.size();
    }
    for (;;) {
        facts.interrupted = WriteSignals::interrupted();
        switch (WRITEWAY(facts)) {
        case WriteWay::makeNew: return writeNew(path, bytes);
        case WriteWay::asItIs: return writeStream(image, bytes);
        case WriteWay::inPlace: return WRITEINPLACE(path, image, old, bytes);
        case WriteWay::refuse: return false;
        case WriteWay::replace:
            facts.failedReplace = replace(path, image, old, bytes);
            // The old file's descriptor carried no write, so its close has
            // nothing to report.
            if (!facts.failedReplace) return true;
            break;
        }
    }
}

}  // namespace

bool WRITEWHOLEFILE(std::string_view name, std::string_view bytes)
{
    if (name.empty() || name.find('\0') != std::string_view::npos) return false;
    WriteSignals signals;
    return writeFile(std::string(name), bytes);
}
