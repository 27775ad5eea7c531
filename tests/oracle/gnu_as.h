// GNU binutils for Z80 as the independent assembler.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The bytes of the .text section of the source, assembled in the directory;
// none, with the reason in the failure text, when the oracle is missing or
// rejects the source.
std::optional<std::string> assembleWithGnu(const std::filesystem::path& dir, const std::string& source,
                                           std::string& failure);
