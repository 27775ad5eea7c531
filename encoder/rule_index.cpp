/*
 * Builds the lists that let RUNBLOCK skip entries whose exact-text test cannot match the operand.
 * Each entry's Is text is packed, and the distinct codes are sorted. One position list is laid out
 * per code, plus an open list for operands that no entry names. A block gets one index over its
 * group guards and, for each group, one over the operand whose rules name more distinct texts.
 */
#include "rule_index.h"

#include <algorithm>

namespace {

// The one exact text that the tests ask of the operand, if any.
std::optional<std::string_view> exactTextOf(const std::array<OperandTest, 2>& tests)
{
    // Only the first Is test counts. holds still checks every test afterwards.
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

// Takes a copy, since it erases and sorts. For example, {A, B, none, A} gives 2.
size_t distinctTexts(std::vector<std::optional<std::string_view>> texts)
{
    std::erase(texts, std::nullopt);
    std::sort(texts.begin(), texts.end());
    return static_cast<size_t>(std::unique(texts.begin(), texts.end()) - texts.begin());
}

}  // namespace

ExactTextIndex::ExactTextIndex(const std::vector<std::optional<std::string_view>>& exact)
{
    std::vector<std::optional<uint64_t>> packed;
    for (const auto& text : exact) {
        // Texts PACKEDTEXT cannot pack are treated as open entries.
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
    // This closing start lets list(k) read starts_[k+1] for the last list.
    starts_.push_back(positions_.size());
}

std::span<const uint16_t> ExactTextIndex::candidates(const OptText& operand) const
{
    // A default-built index has no lists and gives no candidates.
    if (starts_.empty()) return {};
    if (!operand || codes_.empty()) return list(0);
    auto code = PACKEDTEXT(*operand);
    // An operand that cannot be packed equals no code, so it gets the open list.
    if (!code) return list(0);
    auto hit = std::lower_bound(codes_.begin(), codes_.end(), *code);
    if (hit == codes_.end() || *hit != *code) return list(0);
    // List 0 is the open one, so code k has list k + 1.
    return list(1 + static_cast<size_t>(hit - codes_.begin()));
}

IndexedBlock::IndexedBlock(Block block) : block_(std::move(block))
{
    std::vector<std::optional<std::string_view>> guards;
    for (const Group& group : block_) {
        guards.push_back(group.guard.kind == TestKind::Is ? std::optional(group.guard.text) : std::nullopt);
        auto first = exactTexts(group.rules, 1), second = exactTexts(group.rules, 2);
        // On a tie the rules are indexed by operand 1.
        bool bySecond = distinctTexts(second) > distinctTexts(first);
        groups_.push_back({bySecond ? 2 : 1, ExactTextIndex(bySecond ? second : first)});
    }
    guards_ = ExactTextIndex(guards);
}
