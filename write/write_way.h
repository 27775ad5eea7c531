// The one place where WRITEWHOLEFILE decides how a file gets its new
// bytes, from what is at the name and how a replace tried first ended.
#pragma once

#include <optional>

enum class WriteWay {
    makeNew,  // a new file, named once complete
    replace,  // a complete new file renamed over the old one
    inPlace,  // the old file's own bytes written over, put back on failure
    asItIs,   // a device or a pipe takes the bytes as they come
    refuse,   // the write fails and the old file stays as it was
};

// Where a replace stopped.
enum class ReplaceStep {
    makeFile,  // no new file could be made beside the old one
    identity,  // the new file cannot have the old one's owner, group, mode and attributes
    write,     // writing the new file failed
    close,     // closing the new file failed: its file system lost the write late
    rename,    // the rename over the old file was refused
};

struct FailedReplace {
    ReplaceStep step;
    // Of the write step only: the errno of the failed write, which tells a
    // full disk from other failures.
    int writeError = 0;
};

struct WriteFacts {
    enum class Found {
        nothing,  // no name: the look found no entry
        barred,   // the look or the open for writing was refused
        file,     // a regular file, after following links
        other,    // a device or a pipe, after following links
    };
    Found found = Found::nothing;
    bool nameIsTheFile = true;  // the name is no link to it
    bool oneLink = true;        // no other name shares the file
    bool grows = false;         // the new bytes outnumber the old
    bool interrupted = false;   // SIGINT, SIGTERM or SIGHUP came
    std::optional<FailedReplace> failedReplace;
};

// The way to take next:
// - refuse once a signal has come, so that the run ends with the old file
//   as it was;
// - makeNew where nothing is at the name;
// - refuse where the name may not be looked at or opened for writing: the
//   user may not write the file, a pipe has no reader, the system follows
//   no link there;
// - asItIs for anything that is not a regular file;
// - inPlace for a file reached through a link or shared by hard links, so
//   that the link and the other names keep seeing it;
// - replace for a plain file, the first time;
// - after a failed replace, whose new file is gone again:
//   - inPlace where the folder takes no new file (no leave, no inode, no
//     room), where the new file cannot be the old one's equal, and where
//     the rename is refused (another's file in a sticky folder, a mount);
//   - inPlace where the disk filled up but the file does not grow: on file
//     systems that write over a file's own blocks (ext4, tmpfs) they hold
//     the new bytes; where every write takes new blocks (btrfs), the write
//     in place fails as well and puts the old bytes back;
//   - refuse past a file-size limit, on a full disk when the file grows,
//     on any other failed write, and on a failed close, where writing in
//     place could only fail too and change the old file's date on the way.
WriteWay WRITEWAY(const WriteFacts& facts);
