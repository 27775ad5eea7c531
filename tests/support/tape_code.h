// The code of a tape image with the built-in loader: the data of its last
// block, after the loader's 75 bytes, the CODE header block and the data
// block's length and flag (the layout in tape.h).
#pragma once

#include <string>

inline std::string codeOfTape(const std::string& tape)
{
    constexpr size_t kLoaderSize = 75;
    constexpr size_t kCodeStart = kLoaderSize + 24;
    if (tape.size() < kCodeStart) return {};
    const size_t length = static_cast<unsigned char>(tape[kLoaderSize + 14]) +
                          256 * static_cast<size_t>(static_cast<unsigned char>(tape[kLoaderSize + 15]));
    return tape.substr(kCodeStart, length);
}
