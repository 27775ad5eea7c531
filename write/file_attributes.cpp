/*
 * Reads every extended attribute of an open file: the NUL-separated name list, then each value,
 * both through sized. The pairs are sorted so that == compares two lists whatever order the system
 * listed them in.
 */
#include "file_attributes.h"

#include <algorithm>
#include <cerrno>
#ifdef __linux__
#include <sys/xattr.h>
#endif

namespace {

#ifdef __linux__
// Asks for the size first, then reads; a value that grew in between is
// asked for again.
template <typename Read>
std::optional<std::string> sized(Read read)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0) return std::nullopt;
        std::string bytes(static_cast<size_t>(size), '\0');
        const ssize_t got = size == 0 ? 0 : read(bytes.data(), bytes.size());
        if (got >= 0) {
            bytes.resize(static_cast<size_t>(got));
            return bytes;
        }
        // ERANGE means the value grew after its size was asked for; any other error ends the read.
        if (errno != ERANGE) return std::nullopt;
    }
    return std::nullopt;
}
#endif

}  // namespace

std::optional<Attributes> ATTRIBUTESOF(int fd)
{
#ifdef __linux__
    auto names = sized([fd](char* to, size_t size) { return ::flistxattr(fd, to, size); });
    // A file system without attributes gives an empty list, not none.
    if (!names) return errno == ENOTSUP ? std::optional<Attributes>(Attributes{}) : std::nullopt;
    Attributes attributes;
    for (size_t at = 0; at < names->size();) {
        // A last name with no closing NUL makes find return npos, which min turns into the end.
        const size_t end = std::min(names->find('\0', at), names->size());
        std::string name = names->substr(at, end - at);
        at = end + 1;
        auto value = sized([&](char* to, size_t size) { return ::fgetxattr(fd, name.c_str(), to, size); });
        if (!value) return std::nullopt;
        attributes.emplace_back(std::move(name), std::move(*value));
    }
    std::sort(attributes.begin(), attributes.end());
    return attributes;
#else
    (void)fd;
    return std::nullopt;
#endif
}
