/*
 * Second pass: replays the recorded statements and encodes each against the finished label table,
 * at start plus the bytes already emitted. The first statement that fails to encode stops the
 * replay and gives none.
 */
#include "assembler.h"
#include "encoder.h"

std::optional<std::string> GETBLOCK(std::string_view file, const StatementList& statements, int64_t start,
                                    const LabelTable& labels)
{
    std::string code;
    bool failed = false;
    statements.replay([&](int64_t line, const Statement& statement) {
        // For example, a start of 0x8000 with three bytes emitted so far places this statement at
        // 0x8003.
        int64_t address = start + static_cast<int64_t>(code.size());
        auto bytes = GETSTMT(file, address, statement.mnemonic, statement.operand1, statement.operand2, line,
                             &labels, nullptr);
        failed = !bytes;
        if (bytes) code += *bytes;
        return !failed;
    });
    if (failed) return std::nullopt;
    return code;
}
