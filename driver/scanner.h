// The line scanner: source text to numbered lines, each non-blank line to
// a statement (label, mnemonic, operand 1, operand 2).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "text.h"

struct Statement {
    OptText label;
    std::string mnemonic;
    OptText operand1;
    OptText operand2;
};

// The line without its comment: from the first ";" outside double quotes.
std::string REMOVECOMMENT(std::string_view line);
// One trimmed, comment-free, non-blank line to its statement; false after
// its message ("Statement not recognized", "Unterminated string").
bool GETTOKENS(std::string_view file, std::string_view line, int64_t lineNumber, Statement& statement);

// Called with each statement and its line number; false ends the loop.
using StatementVisitor = std::function<bool(int64_t lineNumber, const Statement& statement)>;
// The line loop that every pass shares. False when a line was rejected.
bool SCANLINES(std::string_view file, std::string_view text, const StatementVisitor& visit);
