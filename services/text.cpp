/*
 * Byte-string helpers on views that copy only when they return a std::string. Only ASCII a to z
 * change case, and only SPACE, TAB, CR and LF count as blanks. Positions are 1-based with 0 for
 * none, and an empty needle matches nowhere.
 */
#include "text.h"

#include <algorithm>


bool ISBLANK(std::string_view text)
{
    for (char c : text)
        if (!ISBLANKBYTE(c)) return false;
    return true;
}


std::string UPPERCASE(std::string_view text)
{
    std::string result(text);
    for (char& c : result) c = UPPERCASEBYTE(c);
    return result;
}

std::string_view TRIMRIGHT(std::string_view text)
{
    size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ') --end;
    return text.substr(0, end);
}

std::string_view TRIMLINE(std::string_view text)
{
    size_t start = 0;
    while (start < text.size() && ISBLANKBYTE(text[start])) ++start;
    // Leading blanks of all four kinds go first, then only trailing SPACE, so TAB X TAB SPACE
    // trims to X TAB.
    return TRIMRIGHT(text.substr(start));
}

std::string PADRIGHT(std::string_view text, int64_t n)
{
    // Cuts or fills to exactly n bytes: PADRIGHT("AUTO", 10) gives AUTO and six spaces, and a
    // 12-byte name keeps its first 10.
    if (n <= 0) return {};
    auto width = static_cast<size_t>(n);
    std::string result(text.substr(0, width));
    result.resize(width, ' ');
    return result;
}

std::string ZEROBYTES(int64_t n) { return n <= 0 ? std::string() : std::string(static_cast<size_t>(n), '\0'); }

static std::string replaceFrom(std::string_view text, std::string_view old, std::string_view replacement, bool all)
{
    if (old.empty() || old.size() > text.size()) return std::string(text);
    std::string result;
    result.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        size_t hit = text.find(old, pos);
        if (hit == std::string_view::npos) break;
        result.append(text.substr(pos, hit - pos));
        result.append(replacement);
        // The search resumes past the whole hit, so replaced text is never searched again:
        // replacing the comma by a space in a,b,c once gives a b,c.
        pos = hit + old.size();
        if (!all) break;
    }
    // Appends what follows the last replacement, or the whole text when nothing matched.
    result.append(text.substr(std::min(pos, text.size())));
    return result;
}

std::string REPLACEALL(std::string_view text, std::string_view old, std::string_view replacement)
{
    return replaceFrom(text, old, replacement, true);
}

std::string REPLACEFIRST(std::string_view text, std::string_view old, std::string_view replacement)
{
    return replaceFrom(text, old, replacement, false);
}

int64_t FIRSTPOSITION(std::string_view part, std::string_view text)
{
    if (part.empty()) return 0;
    size_t hit = text.find(part);
    // find is 0-based, hence the +1: a dot in PROG.ASM gives 5.
    return hit == std::string_view::npos ? 0 : static_cast<int64_t>(hit) + 1;
}

int64_t LASTPOSITION(std::string_view part, std::string_view text)
{
    if (part.empty()) return 0;
    size_t hit = text.rfind(part);
    return hit == std::string_view::npos ? 0 : static_cast<int64_t>(hit) + 1;
}

int64_t COUNTOCCURRENCES(std::string_view part, std::string_view text)
{
    if (part.empty()) return 0;
    int64_t count = 0;
    // Each search starts after the previous hit, so hits never overlap: aa occurs twice in aaaa
    // and once in aaa.
    for (size_t pos = text.find(part); pos != std::string_view::npos; pos = text.find(part, pos + part.size()))
        ++count;
    return count;
}

// Tests the first byte only, so 9X counts as a digit and the empty text does not.
bool ISDECIMALDIGIT(std::string_view text) { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

std::vector<std::string_view> SPLITLINES(std::string_view text)
{
    std::vector<std::string_view> lines;
    VISITLINES(text, [&](std::string_view line) {
        lines.push_back(line);
        return true;
    });
    return lines;
}

std::vector<std::string_view> SPLITWORDS(std::string_view text)
{
    std::vector<std::string_view> words;
    size_t pos = 0;
    while (true) {
        while (pos < text.size() && text[pos] == ' ') ++pos;
        if (pos >= text.size()) break;
        size_t end = text.find(' ', pos);
        if (end == std::string_view::npos) end = text.size();
        words.push_back(text.substr(pos, end - pos));
        pos = end;
    }
    // This keeps COUNTWORDS at least 1, and makes WORDAT(text, 1) on a blank text give the empty
    // text.
    if (words.empty()) words.push_back(std::string_view());
    return words;
}

int64_t COUNTWORDS(std::string_view text) { return static_cast<int64_t>(SPLITWORDS(text).size()); }

std::string WORDAT(std::string_view text, int64_t n)
{
    auto words = SPLITWORDS(text);
    if (n < 1 || n > static_cast<int64_t>(words.size())) return {};
    return std::string(words[static_cast<size_t>(n - 1)]);
}

std::string WORDAT(std::string_view text, int64_t n, char delimiter)
{
    if (n < 1) return {};
    size_t start = 0;
    // Steps past n - 1 delimiters: with a,,b and a comma, n = 2 gives the empty piece, n = 3 gives
    // b, and n = 4 gives nothing because the third search fails.
    for (int64_t piece = 1; piece < n; ++piece) {
        size_t hit = text.find(delimiter, start);
        if (hit == std::string_view::npos) return {};
        start = hit + 1;
    }
    size_t end = text.find(delimiter, start);
    return std::string(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}


bool CONTAINS(std::string_view text, std::string_view part)
{
    return !part.empty() && text.find(part) != std::string_view::npos;
}
