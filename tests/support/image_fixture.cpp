#include "image_fixture.h"

#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

#include "sandbox.h"
#include "tape.h"

namespace fs = std::filesystem;

std::string imageProgram() { return crlf({"        ORG 0", "        DEFS 40000"}); }

std::string newImage(const std::string& baseName)
{
    return LOADERBLOCKS(0) + CODEBLOCKS(baseName, 0, std::string(40000, '\0'));
}

std::string oldImage(size_t length)
{
    std::string bytes;
    for (size_t i = 0; i < length; ++i) bytes.push_back(static_cast<char>(i * 7 + 1));
    return bytes;
}

void dateBack(const fs::path& path)
{
    const struct timespec dates[2] = {{kOldDate, 0}, {kOldDate, 0}};
    if (::utimensat(AT_FDCWD, path.c_str(), dates, 0) != 0) throw std::runtime_error("cannot date " + path.string());
}

time_t modifiedOn(const fs::path& path) { return statusOf(path).st_mtim.tv_sec; }

std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

std::set<std::string> onlyThese(std::set<std::string> names)
{
    names.insert({".bin", ".stdout"});
    return names;
}

struct stat statusOf(const fs::path& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) info = {};
    return info;
}
