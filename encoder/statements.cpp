#include "statements.h"

#include <array>
#include <optional>

#include "console.h"
#include "keywords.h"
#include "messages.h"
#include "rule_index.h"

namespace {

bool hasLowerCase(std::string_view text)
{
    for (char c : text)
        if (c >= 'a' && c <= 'z') return true;
    return false;
}

// An operand in quotes keeps its case; any other is upper-cased whole,
// into copy when it holds a lower-case letter (most operands are upper
// case already and are taken as they are).
const OptText& entryForm(const OptText& operand, OptText& copy)
{
    if (!operand || BEGINSWITH(*operand, "\"") || !hasLowerCase(*operand)) return operand;
    copy = UPPERCASE(*operand);
    return copy;
}

// Every keyword's indexed rule block at the keyword's position in the
// keyword table, looked up in any case. Built once from the block tables.
class Dispatch {
public:
    Dispatch()
    {
        // One table at a time, its blocks moved into the index, so the
        // rules are never held twice.
        enter(DIRECTIVERULES());
        for (BlockTable (*rules)() : kInstructionRules) enter(rules());
    }
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;
    const IndexedBlock* find(std::string_view keyword) const
    {
        auto position = KEYWORDPOSITION(keyword);
        return position && blocks_[*position] ? &*blocks_[*position] : nullptr;
    }

private:
    std::array<std::optional<IndexedBlock>, kKeywords.size()> blocks_;

    void enter(BlockTable table)
    {
        for (auto& [keyword, block] : table)
            if (auto position = KEYWORDPOSITION(keyword)) blocks_[*position].emplace(std::move(block));
    }
};

// Built at the first statement and never taken down: freeing its many
// small blocks at exit would only cost time.
const Dispatch& dispatch()
{
    static const Dispatch& built = *new Dispatch;
    return built;
}

}  // namespace

std::optional<std::string> GETSTMT(std::string_view file, int64_t address, std::string_view mnemonic,
                                   const OptText& operand1, const OptText& operand2, int64_t line,
                                   const LabelTable* table, const LabelTable* sofar)
{
    OptText copy1, copy2;
    const OptText& first = entryForm(operand1, copy1);
    const OptText& second = entryForm(operand2, copy2);
    if (const IndexedBlock* block = dispatch().find(mnemonic)) {
        BlockResult result = RUNBLOCK(*block, StatementInput{file, address, first, second, line, table, sofar});
        if (result.outcome == Outcome::Bytes) return std::move(result.bytes);
        if (result.outcome == Outcome::Failed) return std::nullopt;
    }
    POSITIONMESSAGE(file, msg::kNotRecognized, line);
    return std::nullopt;
}
