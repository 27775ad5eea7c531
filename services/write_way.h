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
    write,     // writing or closing the new file failed
    rename,    // the rename over the old file was refused
};

struct FailedReplace {
    ReplaceStep step;
    int error = 0;  // errno of the failed call
};

struct WriteFacts {
    enum class Found { nothing, file, other };
    Found found = Found::nothing;  // after following links
    bool nameIsTheFile = true;     // the name is no link to it
    bool oneLink = true;           // no other name shares the file
    bool grows = false;            // the new bytes outnumber the old
    bool interrupted = false;      // SIGINT, SIGTERM or SIGHUP came
    std::optional<FailedReplace> failedReplace;
};

// The way to take next:
// - refuse once a signal has come, so that the run ends with the old file
//   as it was;
// - makeNew where nothing is at the name;
// - asItIs for anything that is not a regular file;
// - inPlace for a file reached through a link or shared by hard links, so
//   that the link and the other names keep seeing it;
// - replace for a plain file, the first time;
// - after a failed replace, whose new file is gone again:
//   - inPlace where the folder takes no new file (no leave, no inode, no
//     room), where the new file cannot be the old one's equal, and where
//     the rename is refused (another's file in a sticky folder, a mount);
//   - inPlace where the disk filled up but the file does not grow, since
//     its own blocks are then enough;
//   - refuse past a file-size limit, on a full disk when the file grows,
//     and on any other write or close failure, where writing in place
//     could only fail too and change the old file's date on the way.
WriteWay WRITEWAY(const WriteFacts& facts);
