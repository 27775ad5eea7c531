// Label names in operands: which operands are label expressions, which of
// their words are names, and how names are replaced by values.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "literals.h"
#include "text.h"

// True when the operand is a label expression: no register, condition,
// number, string, indexed operand with a numeric displacement or number in
// parentheses.
bool ISLABEL(std::string_view operand);
// EXTRACTLABEL, LABELNAMES and SUBSTITUTE make texts and lists for the
// tests; the program runs VISITLABELS, VISITLABELNAMES and SUBSTITUTEINTO.
// The label names of an expression, in order, duplicates included: slices
// of the expression.
std::vector<std::string_view> EXTRACTLABEL(std::string_view expression);
// The names that an operand uses, as the label pass records them: slices
// of the operand.
std::vector<std::string_view> LABELNAMES(std::string_view operand);
// The expression with every whole-name occurrence of name replaced by value.
std::string SUBSTITUTE(std::string_view expression, std::string_view name, std::string_view value);
// The same, appended to out, so that a caller replacing name after name can
// keep two buffers instead of making a text for each.
void SUBSTITUTEINTO(std::string& out, std::string_view expression, std::string_view name, std::string_view value);

// The bytes between the words of an expression, as a table: it is asked
// for every byte of every operand.
inline constexpr auto kWordSeparators = [] {
    std::array<bool, 256> table{};
    for (unsigned char c : std::string_view(" ,+-*/")) table[c] = true;
    return table;
}();
constexpr bool ISWORDSEPARATOR(char c) { return kWordSeparators[static_cast<unsigned char>(c)]; }

// The names of EXTRACTLABEL handed to visit one by one, in the same order,
// for callers that need no list of them.
template <typename Visit>
void VISITLABELS(std::string_view expression, Visit&& visit)
{
    std::string_view text = BEGINSWITH(expression, "(") ? WITHOUTENDS(expression) : expression;
    size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && ISWORDSEPARATOR(text[pos])) ++pos;
        size_t end = pos;
        while (end < text.size() && !ISWORDSEPARATOR(text[end])) ++end;
        // The empty word is a literal too.
        std::string_view word = text.substr(pos, end - pos);
        if (!ISALLDIGIT(word)) visit(word);
        pos = end;
    }
}

// The expression whose names an operand uses: the displacement of an
// indexed operand, never its register; otherwise the operand itself.
std::string_view USEDEXPRESSION(std::string_view operand);

// The names of LABELNAMES handed to visit one by one, in the same order.
template <typename Visit>
void VISITLABELNAMES(std::string_view operand, Visit&& visit)
{
    if (ISLABEL(operand)) VISITLABELS(USEDEXPRESSION(operand), visit);
}
