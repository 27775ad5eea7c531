#include "keywords.h"

#include <array>
#include <cstdint>

#include "text.h"

namespace {

// A keyword has at most four bytes, so a word upper-cased and packed into
// one number, its length above its bytes, compares as a whole; the scanner
// asks for every field of every line.
uint64_t packed(std::string_view word)
{
    uint64_t code = word.size();
    for (char c : word) code = code << 8 | static_cast<unsigned char>(UPPERCASEBYTE(c));
    return code;
}

// The packed keywords in an open-addressed table of 256 slots, found
// from a multiplicative hash with linear probing; 0 marks a free slot,
// which no packed word is, as its length is at least 1.
class KeywordSet {
public:
    KeywordSet()
    {
        for (std::string_view keyword : KEYWORDS) {
            size_t slot = home(packed(keyword));
            while (slots_[slot] != 0) slot = (slot + 1) % slots_.size();
            slots_[slot] = packed(keyword);
        }
    }
    bool holds(uint64_t code) const
    {
        for (size_t slot = home(code); slots_[slot] != 0; slot = (slot + 1) % slots_.size())
            if (slots_[slot] == code) return true;
        return false;
    }

private:
    std::array<uint64_t, 256> slots_{};
    static size_t home(uint64_t code) { return static_cast<size_t>((code * 0x9E3779B97F4A7C15u) >> 56); }
};

}  // namespace

bool ISOPCODE(std::string_view word)
{
    if (word.empty() || word.size() > 4) return false;
    static const KeywordSet keywords;
    return keywords.holds(packed(word));
}
