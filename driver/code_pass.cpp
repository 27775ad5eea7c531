#include "assembler.h"
#include "encoder.h"

std::optional<std::string> GETBLOCK(std::string_view file, std::string_view text, int64_t start,
                                    const LabelTable& labels)
{
    std::string code;
    bool failed = false;
    auto visit = [&](int64_t line, const Statement& statement) {
        if (ISEXACTLYUPPER(statement.mnemonic, "END")) return false;
        int64_t address = start + static_cast<int64_t>(code.size());
        auto bytes = GETSTMT(file, address, statement.mnemonic, statement.operand1, statement.operand2, line,
                             &labels, nullptr);
        failed = !bytes;
        if (bytes) code += *bytes;
        return !failed;
    };
    if (!SCANLINES(file, text, visit) || failed) return std::nullopt;
    return code;
}
