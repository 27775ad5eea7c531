// File services: each opens a file, does its whole work and closes it.
// A name holding a NUL byte names no file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "large_buffer.h"

// True when a regular file of that name exists (a link to one counts).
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
// Gives the file exactly these bytes, or false and leaves it as it was.
// A plain file (one link, no attributes, its owner, group and mode
// possible for a new file there) is replaced by a new one once every byte
// is written; anything else is written in place, keeping its inode, and
// put back when the write fails. Where nothing is, the new file gets the
// name only when complete. The name is opened as given, so links lead and
// protections hold as for any program; a pipe with no reader fails at once,
// a device is written as it is. SIGINT, SIGTERM and SIGHUP during the
// write end the run after the clean-up.
bool WRITEWHOLEFILE(std::string_view name, std::string_view bytes);
