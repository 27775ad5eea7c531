// File services: each opens a file, does its whole work and closes it.
// A name holding a NUL byte names no file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "large_buffer.h"

// Whether the name leads to a regular file, directly or through links.
bool ISFILEPRESENT(std::string_view name);
// The whole content, or none when the file cannot be opened or read.
std::optional<LargeText> READFILE(std::string_view name);
// The whole content with one final 0x1A dropped, or none when the file
// cannot be opened or read.
std::optional<LargeText> READSOURCE(std::string_view name);
// The whole content with one final 0x1A dropped; empty when unreadable.
LargeText READTEXTFILE(std::string_view name);
// The whole content byte for byte; empty when unreadable. The tape step
// reads the loader through READFILE, which tells unreadable from empty.
std::string READWHOLEFILE(std::string_view name);
// Gives the file exactly these bytes and true, or false. The way is the
// one that keeps what the file is (write_way.h): a plain file is replaced
// by a complete new one, anything else is written in place and keeps its
// inode, and a new file takes the name only once complete and only where
// nothing appeared meanwhile. A false leaves the old content, length and
// dates, or no file where there was none, and nothing beside it; except
// that only the file's owner may set its dates back, and a file the user
// may write but not read cannot be put back after a failed write in place.
// The name is opened as given, so links lead and protections hold as for
// any program; a pipe with no reader fails at once, a device is written as
// it is. What the run printed is handed on before the write starts, and
// SIGINT, SIGTERM and SIGHUP during the write end the run after the
// clean-up.
bool WRITEWHOLEFILE(std::string_view name, std::string_view bytes);
