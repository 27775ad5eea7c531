// The steps that the operand encoders share: their messages, the value of
// a numeric literal or of a label expression, and the wrap and range test
// of a byte or word operand.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "numbers.h"
#include "tables.h"

// The message, joined from its parts, at the source position; then the run
// ends with its exit code unchanged.
[[noreturn]] void OPERANDERROR(std::string_view file, std::initializer_list<std::string_view> parts, int64_t line);

// The value of a numeric literal, which may not exceed the limit.
Number LITERALATMOST(std::string_view file, const Number& literal, int64_t limit, int64_t line);

// The value of a label expression: each name is looked up in first (when
// given), then in second, and replaced by its value before the text is
// evaluated. A name in neither is undefined.
Number EXPRESSIONVALUE(std::string_view file, std::string_view text, const LabelTable* first,
                       const LabelTable& second, int64_t line);
// The two ways in which the values go in, which EXPRESSIONVALUE picks by
// whether the text holds a parenthesis: name by name, each over the text
// the one before left; or one sweep over the words. Without parentheses
// they give the same value and the same message.
enum class Substitution { NameByName, OneSweep };
Number EXPRESSIONVALUE(std::string_view file, std::string_view text, const LabelTable* first,
                       const LabelTable& second, int64_t line, Substitution substitution);

// A negative value gets the modulus added; what then lies outside 0 to
// modulus - 1 is too big, shown with the text the source gave.
Number WRAPPED(std::string_view file, std::string_view shown, const Number& value, int64_t modulus, int64_t line);

// The text a message shows for an operand: without its outer pair of bytes
// when it begins with "(".
std::string_view SHOWNTEXT(std::string_view text);
