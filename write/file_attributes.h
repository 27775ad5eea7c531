// The extended attributes of an open file (its ACL and security label
// among them), read so that two files can be compared.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Each attribute's name with its value, sorted by name.
using Attributes = std::vector<std::pair<std::string, std::string>>;

// Empty where the file system keeps none; none where they cannot be read,
// and off Linux, where they are not looked at.
std::optional<Attributes> ATTRIBUTESOF(int fd);
