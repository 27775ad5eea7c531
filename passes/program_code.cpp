/*
 * Keeps one string per piece in layout order; bytes() joins them all.
 */
#include "program_code.h"

size_t ProgramCode::openPiece()
{
    pieces_.emplace_back();
    return pieces_.size() - 1;
}

void ProgramCode::dropBytes()
{
    // Swapping with an empty string gives the memory back, which clear() need not do.
    for (std::string& piece : pieces_) std::string().swap(piece);
}

std::string ProgramCode::bytes() const
{
    std::string code;
    for (const std::string& piece : pieces_) code += piece;
    return code;
}
