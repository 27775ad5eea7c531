/*
 * Gathers code in numbered pieces while keeping a running length. Once that length passes
 * MAXCODELENGTH, the pieces are emptied and later appends are only counted, so bytes then returns
 * nothing.
 */
#include "program_code.h"

#include "tape.h"

size_t ProgramCode::openPiece()
{
    pieces_.emplace_back();
    return pieces_.size() - 1;
}

void ProgramCode::append(size_t piece, std::string_view bytes)
{
    // This records whether the limit still held before this append.
    const bool fitted = length_ <= MAXCODELENGTH;
    length_ += static_cast<int64_t>(bytes.size());
    if (length_ <= MAXCODELENGTH) {
        pieces_.at(piece) += bytes;
        return;
    }
    // Past the limit for good: what was kept is given back once.
    if (fitted)
        for (std::string& old : pieces_) std::string().swap(old);
}

std::string ProgramCode::bytes() const
{
    std::string code;
    for (const std::string& piece : pieces_) code += piece;
    return code;
}
