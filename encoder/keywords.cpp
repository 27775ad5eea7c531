#include "keywords.h"

#include <algorithm>

#include "text.h"

bool ISOPCODE(std::string_view word)
{
    if (word.empty() || word.size() > 4) return false;
    std::string upper = UPPERCASE(word);
    return std::find(KEYWORDS.begin(), KEYWORDS.end(), upper) != KEYWORDS.end();
}
