// The whole-file write: a file gets all its new bytes or keeps its old
// ones. A name holding a NUL byte names no file.
#pragma once

#include <string_view>

// Gives the file exactly these bytes and true, or false. The way is the
// one that keeps what the file is (write_way.h): a plain file is replaced
// by a complete new one, anything else is written in place and keeps its
// inode, and a new file takes the name only once complete and only where
// nothing appeared meanwhile. A false leaves the old content, length and
// dates, or no file where there was none, and nothing beside it; except
// that only the file's owner may set its dates back, a file the user may
// write but not read cannot be put back after a failed write in place,
// and a link to nothing gets the file it names made, which a failed write
// leaves empty. The name is opened as given, so links lead and protections
// hold as for any program; a pipe with no reader fails at once, a device
// is written as it is. SIGINT, SIGTERM and SIGHUP during the write end the
// run after the clean-up, so the caller hands on what it printed first.
bool WRITEWHOLEFILE(std::string_view name, std::string_view bytes);
