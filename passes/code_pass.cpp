/*
 * Replays the statements that the label pass kept and encodes each with the complete label table,
 * appending its bytes to the file's piece of the program code.
 */
#include "assembler.h"
#include "encoder.h"

std::optional<int64_t> GETBLOCK(std::string_view file, const StatementList& statements, int64_t start,
                                const LabelTable& labels, ProgramCode& code, size_t piece)
{
    int64_t length = 0;
    bool failed = false;
    statements.replay([&](int64_t line, const Statement& statement) {
        // Each address is the start plus the bytes encoded so far.
        auto bytes = GETSTMT(file, start + length, statement.mnemonic, statement.operand1, statement.operand2, line,
                             &labels, nullptr);
        failed = !bytes;
        // The first failing statement ends the replay, and the caller gets none.
        if (failed) return false;
        code.append(piece, *bytes);
        length += static_cast<int64_t>(bytes->size());
        return true;
    });
    if (failed) return std::nullopt;
    return length;
}
