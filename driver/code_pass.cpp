#include "assembler.h"
#include "encoder.h"

std::optional<std::string> GETBLOCK(std::string_view file, const StatementList& statements, int64_t start,
                                    const LabelTable& labels)
{
    std::string code;
    for (const auto& [line, statement] : statements) {
        int64_t address = start + static_cast<int64_t>(code.size());
        auto bytes = GETSTMT(file, address, statement.mnemonic, statement.operand1, statement.operand2, line,
                             &labels, nullptr);
        if (!bytes) return std::nullopt;
        code += *bytes;
    }
    return code;
}
