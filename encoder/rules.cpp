/*
 * Runs an indexed rule block on one statement. Candidate groups come from the guard index, and the
 * first group whose guard holds is the only one searched. Its candidate rules are tried in order.
 * The first rule whose tests all hold has its pieces encoded left to right. Every test is checked
 * in full, since the index filters only on exact texts.
 */
#include "rules.h"

#include "operands.h"
#include "rule_index.h"

// The Any guard makes the single group hold for every operand.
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

// One piece's bytes onto the result; false when a custom output failed.
bool appendPiece(const Piece& piece, const StatementInput& in, std::string& bytes)
{
    // Fixed and custom pieces carry operand 0 and read operand 1's text without using it.
    std::string_view text = TEXTOF(piece.operand == 2 ? in.operand2 : in.operand1);
    switch (piece.kind) {
    case PieceKind::Byte: bytes += static_cast<char>(piece.byte); return true;
    case PieceKind::Op8: bytes += OP8(in.file, text, in.table, in.line); return true;
    case PieceKind::Op16: bytes += OP16(in.file, text, in.table, in.line); return true;
    case PieceKind::Dsp: bytes += OPDSP(in.file, text, in.table, in.line); return true;
    case PieceKind::Jump: bytes += OPJRL(in.file, in.address, text, in.table, in.line); return true;
    case PieceKind::Port: bytes += OPPRT(in.file, text, in.table, in.line); return true;
    case PieceKind::Str: bytes += OPSTR(in.file, text, in.line); return true;
    case PieceKind::List8: bytes += OP8LIST(in.file, text, in.table, in.line); return true;
    case PieceKind::List16: bytes += OP16LIST(in.file, text, in.table, in.line); return true;
    case PieceKind::Custom: {
        auto made = piece.custom(in);
        if (made) bytes += *made;
        // A failed custom output has already written its message.
        return made.has_value();
    }
    }
    return false;
}

}  // namespace

BlockResult RUNBLOCK(const IndexedBlock& indexed, const StatementInput& input)
{
    // Guards that are not Is tests appear in every list, so each guard is still checked.
    for (uint16_t g : indexed.guards().candidates(input.operand1)) {
        const Group& group = indexed.block()[g];
        if (!HOLDS(group.guard, input.operand1)) continue;
        const IndexedBlock::IndexedGroup& index = indexed.group(g);
        for (uint16_t r : index.rules.candidates(index.operand == 2 ? input.operand2 : input.operand1)) {
            const Rule& rule = group.rules[r];
            if (!holds(rule, input)) continue;
            BlockResult result{Outcome::Bytes, {}};
            for (const Piece& piece : rule.result)
                if (!appendPiece(piece, input, result.bytes)) return {Outcome::Failed, {}};
            return result;
        }
        // The first group whose guard holds ends the search, even when none of its rules holds.
        return {Outcome::NotRecognized, {}};
    }
    return {Outcome::NotRecognized, {}};
}
