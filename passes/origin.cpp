#include "assembler.h"
#include "encoder.h"

namespace {

// A negative value wraps by 65536 before it becomes a word, as a 16-bit
// operand does.
Number wrapped(const Number& value)
{
    if (!value.below(0)) return value;
    return value.real ? Number::Real(value.value + 65536.0) : Number::Integer(value.integer + 65536);
}

}  // namespace

std::optional<int64_t> GETORG(std::string_view file, std::string_view text)
{
    std::optional<std::pair<int64_t, Statement>> first;
    bool scanned = SCANLINES(file, text, [&](int64_t line, const Statement& statement) {
        first.emplace(line, statement);
        return false;
    });
    if (!first) {
        // No statement at all, or the scanner rejected the first line.
        if (scanned) MESSAGE(msg::kOrgNotFound);
        return std::nullopt;
    }
    const auto& [line, statement] = *first;
    if (!ISEXACTLYUPPER(statement.mnemonic, "ORG")) {
        POSITIONMESSAGE(file, msg::kOrgNotFound, line);
        return std::nullopt;
    }
    if (ISBLANK(statement.operand1) || LEADINGNUMBER(*statement.operand1).above(65535)) {
        POSITIONMESSAGE(file, msg::kInvalidOrg, line);
        return std::nullopt;
    }
    // A constant: a name here is no label but an unreadable text.
    Number value = EVALUATE(file, *statement.operand1, line);
    return GETVAL16(WORDOF(wrapped(value)));
}
