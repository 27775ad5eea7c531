// The indexes that make a rule block quick to run: a statement tries only
// the groups and rules whose exact-text tests its operands can meet, in
// the block's order, so RUNBLOCK still gives the first rule that holds.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "rules.h"
#include "text.h"

// The positions of a list's entries (groups by their guard, or rules by one
// operand's tests) that can hold for an operand: an entry that asks for one
// exact text is listed under that text only, every other entry under every
// text and for an operand that no entry names. Lists keep the entries' order,
// so the first entry of a list that holds is the first of all that holds.
// The exact texts are register and condition names: each, of at most seven
// bytes, is packed into one number with its length, and the numbers are
// searched in order. A longer one is listed as any other entry, which only
// costs its rule a test.
class ExactTextIndex {
public:
    ExactTextIndex() = default;
    explicit ExactTextIndex(const std::vector<std::optional<std::string_view>>& exact);
    std::span<const uint16_t> candidates(const OptText& operand) const;

private:
    std::vector<uint64_t> codes_;      // the packed exact texts, in order
    std::vector<uint16_t> positions_;  // the lists one after another: the open one, then one per code
    std::vector<size_t> starts_;       // where each list begins, and the end
    std::span<const uint16_t> list(size_t k) const
    {
        return std::span<const uint16_t>(positions_).subspan(starts_[k], starts_[k + 1] - starts_[k]);
    }
};

// A block with its indexes, made once: a statement tries only the groups
// that its operand 1 can select, and in a group only the rules that the
// operand with more exact texts among the group's rules can select.
class IndexedBlock {
public:
    IndexedBlock(Block block);  // implicit: a plain block is indexed where it is run
    struct IndexedGroup {
        int operand = 1;
        ExactTextIndex rules;
    };
    const Block& block() const { return block_; }
    const ExactTextIndex& guards() const { return guards_; }
    const IndexedGroup& group(size_t i) const { return groups_[i]; }

private:
    Block block_;
    ExactTextIndex guards_;
    std::vector<IndexedGroup> groups_;
};
