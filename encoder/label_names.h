// Label names in operands: which operands are label expressions, which of
// their words are names, and how names are replaced by values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// True when the operand is a label expression: no register, condition,
// number, string, indexed operand with a numeric displacement or number in
// parentheses.
bool ISLABEL(std::string_view operand);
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
