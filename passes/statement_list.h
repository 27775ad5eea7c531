// The statements of a label pass, kept for the code pass so that it need not
// scan the text again: packed one after another into one byte string, each
// as its line number and its four fields, a few bytes more than its text.
#pragma once

#include <cstdint>
#include <string>

#include "large_buffer.h"
#include "scanner.h"

class StatementList {
public:
    void reserve(size_t bytes) { bytes_.reserve(bytes); }
    void append(int64_t line, const Statement& statement);
    // Each kept statement in order, as the line loop gave it; false from the
    // visitor ends the replay.
    void replay(const StatementVisitor& visit) const;
    bool empty() const { return bytes_.empty(); }

private:
    LargeText bytes_;
};
