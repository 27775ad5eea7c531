#include "rules.h"

#include "operands.h"

bool HOLDS(const OperandTest& test, const OptText& operand)
{
    switch (test.kind) {
    case TestKind::Any: return true;
    case TestKind::Is: return ISEXACTLY(operand, test.text);
    case TestKind::Begins: return BEGINSWITH(operand, test.text);
    case TestKind::NotBegins: return !BEGINSWITH(operand, test.text);
    case TestKind::Blank: return ISBLANK(operand);
    case TestKind::NotBlank: return !ISBLANK(operand);
    }
    return false;
}

Block PLAIN(std::vector<Rule> rules) { return {Group{any(), std::move(rules)}}; }

namespace {

bool holds(const Rule& rule, const StatementInput& in)
{
    for (const auto& test : rule.operand1)
        if (!HOLDS(test, in.operand1)) return false;
    for (const auto& test : rule.operand2)
        if (!HOLDS(test, in.operand2)) return false;
    return true;
}

std::optional<std::string> compute(const Piece& piece, const StatementInput& in)
{
    std::string_view text = TEXTOF(piece.operand == 2 ? in.operand2 : in.operand1);
    switch (piece.kind) {
    case PieceKind::Byte: return std::string(1, static_cast<char>(piece.byte));
    case PieceKind::Op8: return OP8(in.file, text, in.table, in.line);
    case PieceKind::Op16: return OP16(in.file, text, in.table, in.line);
    case PieceKind::Dsp: return OPDSP(in.file, text, in.table, in.line);
    case PieceKind::Jump: return OPJRL(in.file, in.address, text, in.table, in.line);
    case PieceKind::Port: return OPPRT(in.file, text, in.table, in.line);
    case PieceKind::Str: return OPSTR(in.file, text, in.line);
    case PieceKind::List8: return OP8LIST(in.file, text, in.table, in.line);
    case PieceKind::List16: return OP16LIST(in.file, text, in.table, in.line);
    case PieceKind::Custom: return piece.custom(in);
    }
    return std::nullopt;
}

}  // namespace

BlockResult RUNBLOCK(const Block& block, const StatementInput& input)
{
    for (const Group& group : block) {
        if (!HOLDS(group.guard, input.operand1)) continue;
        for (const Rule& rule : group.rules) {
            if (!holds(rule, input)) continue;
            BlockResult result{Outcome::Bytes, {}};
            for (const Piece& piece : rule.result) {
                auto bytes = compute(piece, input);
                if (!bytes) return {Outcome::Failed, {}};
                result.bytes += *bytes;
            }
            return result;
        }
        return {Outcome::NotRecognized, {}};
    }
    return {Outcome::NotRecognized, {}};
}
