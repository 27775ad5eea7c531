// Helpers on byte strings. Positions passed in and out are 1-based. A
// label or operand that is missing is std::nullopt (OptText), which callers
// keep apart from one that is present but empty.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using OptText = std::optional<std::string>;

// SPACE, TAB, CR and LF; VT, FF and NUL are not blanks.
// The small tests are defined here, so that the rule tests that call them
// for every statement inline them.
inline bool ISBLANKBYTE(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// The text, or the empty text when it is absent.
inline std::string_view TEXTOF(const OptText& text) { return text ? std::string_view(*text) : std::string_view(); }
// Makes field hold text, or nothing, in the string it holds already: a
// field filled over and over makes no new strings.
inline void ASSIGNTEXT(OptText& field, std::optional<std::string_view> text)
{
    if (!text) field.reset();
    else if (field) field->assign(*text);
    else field.emplace(*text);
}

// True when there is nothing but blanks: no text, "", or blank bytes only.
bool ISBLANK(std::string_view text);
inline bool ISBLANK(const OptText& text) { return !text || ISBLANK(std::string_view(*text)); }
inline bool ISBLANK(const std::string& text) { return ISBLANK(std::string_view(text)); }
inline bool ISBLANK(const char* text) { return ISBLANK(std::string_view(text)); }

std::string UPPERCASE(std::string_view text);
// One byte upper-cased: only a to z change.
constexpr char UPPERCASEBYTE(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
// A text of at most seven bytes as one number, its length above its bytes
// (upper-cased when asked), so that such texts compare as numbers; none
// for a longer text.
constexpr std::optional<uint64_t> PACKEDTEXT(std::string_view text, bool upperCased = false)
{
    if (text.size() > 7) return std::nullopt;
    uint64_t code = text.size();
    for (char c : text) code = code << 8 | static_cast<unsigned char>(upperCased ? UPPERCASEBYTE(c) : c);
    return code;
}
// True when the text upper-cased is exactly upper, without making the copy.
inline bool ISEXACTLYUPPER(std::string_view text, std::string_view upper)
{
    if (text.size() != upper.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (UPPERCASEBYTE(text[i]) != upper[i]) return false;
    return true;
}
// Drops trailing SPACE bytes and leading blanks: a slice of the text.
std::string_view TRIMLINE(std::string_view text);
// Drops trailing SPACE bytes only: a slice of the text.
std::string_view TRIMRIGHT(std::string_view text);
std::string PADRIGHT(std::string_view text, int64_t n);
std::string ZEROBYTES(int64_t n);

std::string REPLACEALL(std::string_view text, std::string_view old, std::string_view replacement);
// The scanner does without it: it counts the first comma as a SPACE while
// it splits the fields.
std::string REPLACEFIRST(std::string_view text, std::string_view old, std::string_view replacement);
// Positions from 1; 0 when absent or the part is empty.
int64_t FIRSTPOSITION(std::string_view part, std::string_view text);
int64_t LASTPOSITION(std::string_view part, std::string_view text);
int64_t COUNTOCCURRENCES(std::string_view part, std::string_view text);
// The numeric-literal test reads the digits with its own byte tests.
bool ISDECIMALDIGIT(std::string_view text);

// Splits at CR LF and nowhere else: a CR or LF on its own stays inside its
// line. What follows the final CR LF is one more line, so a text that ends
// in CR LF ends with an empty line.
// Each line in turn goes to visit, until it gives false.
template <typename Visit>
void VISITLINES(std::string_view text, Visit&& visit)
{
    for (size_t start = 0;;) {
        size_t end = text.find("\r\n", start);
        if (end == std::string_view::npos) {
            visit(text.substr(start));
            return;
        }
        if (!visit(text.substr(start, end - start))) return;
        start = end + 2;
    }
}
// The lines as a list. The passes take them one at a time with VISITLINES.
std::vector<std::string_view> SPLITLINES(std::string_view text);

// Words split at runs of SPACE (TAB is part of a word). A text without any
// word still gives one: the empty word.
std::vector<std::string_view> SPLITWORDS(std::string_view text);
// One word at a time. The program takes them all with SPLITWORDS (the
// list encoders) or splits its fields itself (the scanner).
int64_t COUNTWORDS(std::string_view text);
std::string WORDAT(std::string_view text, int64_t n);
// Delimiter form: the n-th piece between delimiter bytes, nothing merged.
std::string WORDAT(std::string_view text, int64_t n, char delimiter);

// Text tests with absent operands: an absent text is exactly nothing and
// begins with nothing.
inline bool ISEXACTLY(const OptText& text, std::string_view other) { return text && *text == other; }
inline bool BEGINSWITH(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
inline bool BEGINSWITH(const OptText& text, std::string_view prefix)
{
    return text && BEGINSWITH(std::string_view(*text), prefix);
}
inline bool BEGINSWITH(const std::string& text, std::string_view prefix) { return BEGINSWITH(std::string_view(text), prefix); }
inline bool BEGINSWITH(const char* text, std::string_view prefix) { return BEGINSWITH(std::string_view(text), prefix); }
inline bool ENDSWITH(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
bool CONTAINS(std::string_view text, std::string_view part);

// Slices that never run out of range. Inline, as the operand tests take
// them for every operand.
inline std::string_view FIRSTBYTES(std::string_view text, int64_t n)
{
    if (n <= 0) return {};
    return text.substr(0, static_cast<size_t>(std::min<int64_t>(n, static_cast<int64_t>(text.size()))));
}
inline std::string_view LASTBYTES(std::string_view text, int64_t n)
{
    if (n <= 0) return {};
    auto size = static_cast<int64_t>(text.size());
    return n >= size ? text : text.substr(static_cast<size_t>(size - n));
}
inline std::string_view FROMPOSITION(std::string_view text, int64_t k)
{
    if (k < 1) k = 1;
    if (k > static_cast<int64_t>(text.size())) return {};
    return text.substr(static_cast<size_t>(k - 1));
}
inline std::string_view WITHOUTENDS(std::string_view text)
{
    return text.size() < 2 ? std::string_view() : text.substr(1, text.size() - 2);
}
