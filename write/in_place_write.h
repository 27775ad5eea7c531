// A file's new bytes written over its old ones, so that it keeps its inode
// and all it carries (owner, group, mode, ACL and other attributes, hard
// links, mounts), and its old content put back when the write fails.
#pragma once

#include <string>
#include <string_view>
#include <sys/stat.h>

#include "descriptor.h"

// The file at the path is open for writing as image, and old is its
// status; image is closed on return. True once every byte is written and
// the close went well. False after the old bytes, length and dates are put
// back, as far as the user may: the old bytes only where the user may read
// the file, the dates only where the user owns it.
bool WRITEINPLACE(const std::string& path, Descriptor& image, const struct stat& old, std::string_view bytes);
