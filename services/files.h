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
