#include "keywords.h"

#include <algorithm>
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

struct PackedKeywords {
    std::array<uint64_t, KEYWORDS.size()> codes{};
    PackedKeywords()
    {
        std::transform(KEYWORDS.begin(), KEYWORDS.end(), codes.begin(), packed);
        std::sort(codes.begin(), codes.end());
    }
};

}  // namespace

bool ISOPCODE(std::string_view word)
{
    if (word.empty() || word.size() > 4) return false;
    static const PackedKeywords keywords;
    return std::binary_search(keywords.codes.begin(), keywords.codes.end(), packed(word));
}
