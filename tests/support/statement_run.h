// One statement, written as the line scanner hands it over ("LD A,(IX+5)":
// mnemonic, a space, operand 1, and operand 2 after the first comma), run
// through the encoder in either pass, and tables of such statements.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "capture.h"
#include "tables.h"

inline constexpr int64_t kStatementAddress = 32768;

struct StatementRun {
    std::optional<std::string> bytes;
    std::string output;  // the messages written, exactly
    Stop stop = Stop::None;
};

// The code pass with the label table, or the label pass when it is null.
StatementRun runStatement(const std::string& statement, const LabelTable* table);

// The bytes of a statement in hex pairs, or kNotRecognizedLine.
inline const std::string kNotRecognizedLine = "not recognized";
struct StatementCase {
    std::string statement;
    std::string expected;
};

// Each statement gives its bytes with the label table, and as many bytes in
// the label pass; a statement that is not recognized is so in both passes.
void checkStatements(const std::vector<StatementCase>& cases, const LabelTable& labels);

// Statements that stop the run: their length in the label pass, and the
// message of the code pass, or of the label pass when length is negative.
struct StoppingCase {
    std::string statement;
    int64_t length;
    std::string message;
};
void checkStops(const std::vector<StoppingCase>& cases, const LabelTable& labels);

LabelTable labelsOf(const std::vector<std::pair<std::string, int64_t>>& entries);
