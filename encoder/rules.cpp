#include "rules.h"

#include <algorithm>

#include "operands.h"

Block PLAIN(std::vector<Rule> rules) { return {Group{any(), std::move(rules)}}; }

namespace {

// The one exact text that the tests ask of the operand, if any.
std::optional<std::string_view> exactTextOf(const std::array<OperandTest, 2>& tests)
{
    for (const OperandTest& test : tests)
        if (test.kind == TestKind::Is) return test.text;
    return std::nullopt;
}

std::vector<std::optional<std::string_view>> exactTexts(const std::vector<Rule>& rules, int operand)
{
    std::vector<std::optional<std::string_view>> texts;
    for (const Rule& rule : rules) texts.push_back(exactTextOf(operand == 2 ? rule.operand2 : rule.operand1));
    return texts;
}

size_t distinctTexts(std::vector<std::optional<std::string_view>> texts)
{
    std::erase(texts, std::nullopt);
    std::sort(texts.begin(), texts.end());
    return static_cast<size_t>(std::unique(texts.begin(), texts.end()) - texts.begin());
}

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
        return made.has_value();
    }
    }
    return false;
}

}  // namespace

ExactTextIndex::ExactTextIndex(const std::vector<std::optional<std::string_view>>& exact)
{
    std::vector<std::optional<uint64_t>> packed;
    for (const auto& text : exact) {
        packed.push_back(text ? PACKEDTEXT(*text) : std::nullopt);
        if (packed.back()) codes_.push_back(*packed.back());
    }
    std::sort(codes_.begin(), codes_.end());
    codes_.erase(std::unique(codes_.begin(), codes_.end()), codes_.end());
    auto appendList = [&](std::optional<uint64_t> code) {
        starts_.push_back(positions_.size());
        for (size_t i = 0; i < exact.size(); ++i)
            if (!packed[i] || packed[i] == code) positions_.push_back(static_cast<uint16_t>(i));
    };
    appendList(std::nullopt);
    for (uint64_t code : codes_) appendList(code);
    starts_.push_back(positions_.size());
}

std::span<const uint16_t> ExactTextIndex::candidates(const OptText& operand) const
{
    if (starts_.empty()) return {};
    if (!operand || codes_.empty()) return list(0);
    auto code = PACKEDTEXT(*operand);
    if (!code) return list(0);
    auto hit = std::lower_bound(codes_.begin(), codes_.end(), *code);
    if (hit == codes_.end() || *hit != *code) return list(0);
    return list(1 + static_cast<size_t>(hit - codes_.begin()));
}

IndexedBlock::IndexedBlock(Block block) : block_(std::move(block))
{
    std::vector<std::optional<std::string_view>> guards;
    for (const Group& group : block_) {
        guards.push_back(group.guard.kind == TestKind::Is ? std::optional(group.guard.text) : std::nullopt);
        auto first = exactTexts(group.rules, 1), second = exactTexts(group.rules, 2);
        bool bySecond = distinctTexts(second) > distinctTexts(first);
        groups_.push_back({bySecond ? 2 : 1, ExactTextIndex(bySecond ? second : first)});
    }
    guards_ = ExactTextIndex(guards);
}

BlockResult RUNBLOCK(const IndexedBlock& indexed, const StatementInput& input)
{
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
        return {Outcome::NotRecognized, {}};
    }
    return {Outcome::NotRecognized, {}};
}
