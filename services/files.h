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
// The whole content byte for byte; empty when unreadable.
std::string READWHOLEFILE(std::string_view name);
// Gives the file exactly these bytes, or false and leaves it as it was: a
// new file beside it takes its place once every byte is written. A link's
// target is the file; a device or pipe is written as it is. A file that
// may not be written is refused even in a folder that allows the rename.
bool WRITEWHOLEFILE(std::string_view name, std::string_view bytes);
