// The code of a whole program as the code passes of its files make it.
// Each file's bytes form one piece; pieces are opened in the order in
// which the files' compilations start, which is the order of the layout
// (depth first), and the program is the pieces joined. Bytes are kept only
// while everything made so far fits one image: a longer code is refused by
// its length alone, so past that the bytes are only counted.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tape.h"

class ProgramCode {
public:
    // A new empty piece behind every piece opened so far; its number.
    size_t openPiece();
    void append(size_t piece, std::string_view bytes)
    {
        length_ += static_cast<int64_t>(bytes.size());
        if (length_ <= kMaxCodeLength) pieces_[piece] += bytes;
        else if (length_ - static_cast<int64_t>(bytes.size()) <= kMaxCodeLength) dropBytes();
    }
    // Every byte appended, kept or not.
    int64_t length() const { return length_; }
    // The pieces joined in order: the whole code while it fits an image.
    std::string bytes() const;

private:
    // Past the limit for good: what was kept is given back, once.
    void dropBytes();

    std::vector<std::string> pieces_;
    int64_t length_ = 0;
};
