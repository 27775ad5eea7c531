#include "keywords.h"

#include <array>
#include <cstdint>

#include "text.h"

namespace {

// A keyword has at most four bytes, so a word upper-cased and packed into
// one number compares as a whole; the scanner asks for every field of
// every line.
constexpr uint64_t packed(std::string_view word) { return *PACKEDTEXT(word, true); }

// The packed keywords with their positions in an open-addressed table of
// 256 slots, found from a multiplicative hash with linear probing; code 0
// marks a free slot, which no packed word is, as its length is at least 1.
// Made while compiling, so a lookup has nothing to set up.
class KeywordTable {
public:
    constexpr KeywordTable()
    {
        for (size_t position = 0; position < kKeywords.size(); ++position) {
            uint64_t code = packed(kKeywords[position]);
            size_t slot = home(code);
            while (slots_[slot].code != 0) slot = (slot + 1) % slots_.size();
            slots_[slot] = {code, position};
        }
    }
    constexpr std::optional<size_t> find(uint64_t code) const
    {
        for (size_t slot = home(code); slots_[slot].code != 0; slot = (slot + 1) % slots_.size())
            if (slots_[slot].code == code) return slots_[slot].position;
        return std::nullopt;
    }

private:
    struct Slot {
        uint64_t code = 0;
        size_t position = 0;
    };
    std::array<Slot, 256> slots_{};
    static constexpr size_t home(uint64_t code) { return static_cast<size_t>((code * 0x9E3779B97F4A7C15u) >> 56); }
};

}  // namespace

std::optional<size_t> KEYWORDPOSITION(std::string_view word)
{
    if (word.empty() || word.size() > 4) return std::nullopt;
    static constexpr KeywordTable keywords;
    return keywords.find(packed(word));
}

bool ISOPCODE(std::string_view word) { return KEYWORDPOSITION(word).has_value(); }
