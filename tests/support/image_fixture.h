// What the image-write tests share: a program whose image is large enough
// to be cut short, an old image unlike any new one, and looks at a folder.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>

#include "runner.h"

// 40,000 bytes of code: an image of 40,100 bytes.
std::string imageProgram();
std::string newImage(const std::string& baseName = "prog");
// 70,000 bytes that no image holds, longer than the new one.
std::string oldImage(size_t length = 70000);

// 2020-01-01, the date an old image is given, so that a test sees whether
// a failed write left it.
inline constexpr time_t kOldDate = 1577836800;
// Gives the file that access and modification date.
void dateBack(const std::filesystem::path& path);
// The file's modification date, in seconds.
time_t modifiedOn(const std::filesystem::path& path);

// The names in a folder, its dot files included.
std::set<std::string> namesIn(const std::filesystem::path& folder);
// What a sandbox holds beside these names: the stand-in opener's folder
// and keldo's output.
std::set<std::string> onlyThese(std::set<std::string> names);
// The file's status, not following a link; all zero when there is none.
struct stat statusOf(const std::filesystem::path& path);
