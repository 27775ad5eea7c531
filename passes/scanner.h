// The line scanner: cuts a source into numbered lines and makes a
// Statement of each line that holds more than blanks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "text.h"

// The mnemonic is always a keyword as written, or "DEFS"/"DEFM" supplied by
// the scanner; operand 2 is present only with operand 1; every present part
// is non-empty, though it may be blank (a field of TABs).
struct Statement {
    OptText label;
    std::string mnemonic;
    OptText operand1;
    OptText operand2;

    friend bool operator==(const Statement&, const Statement&) = default;
};

// The line without its comment: from the first ";" outside double quotes,
// with the SPACE bytes before it. A slice of the line.
std::string_view REMOVECOMMENT(std::string_view line);
// One trimmed, comment-free, non-blank line to its statement; false after
// its message ("Statement not recognized", "Unterminated string"), and the
// statement is then left as it was.
bool GETTOKENS(std::string_view file, std::string_view line, int64_t lineNumber, Statement& statement);

// Called with each statement and its line number; false ends the loop.
using StatementVisitor = std::function<bool(int64_t lineNumber, const Statement& statement)>;
// The line loop that every pass shares: lines cut at CR LF, numbered from 1,
// blank and comment-only lines skipped but counted. False when a line was
// rejected (its message is printed); true at the end of the text and when
// the visitor ended the loop.
bool SCANLINES(std::string_view file, std::string_view text, const StatementVisitor& visit);
