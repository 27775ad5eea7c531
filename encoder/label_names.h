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
// The label names of an expression, in order, duplicates included.
std::vector<std::string> EXTRACTLABEL(std::string_view expression);
// The names that an operand uses, as the label pass records them.
std::vector<std::string> LABELNAMES(std::string_view operand);
// The expression with every whole-name occurrence of name replaced by value.
std::string SUBSTITUTE(std::string_view expression, std::string_view name, std::string_view value);
