// The expression evaluator: numeric literals in every notation, + - * /
// and ** (power), signs and parentheses. Integers stay integers while the
// exact result fits in 64 bits and a division comes out even; everything
// else is a real.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "numbers.h"

// The value of the text, or none when it cannot be read (a name, a
// malformed expression, a division by zero, a step whose result is not
// finite, parentheses nested deeper than 256).
std::optional<Number> READEXPRESSION(std::string_view text);

// The value of the text; an unreadable text is the fatal error: its message
// in the source-position form, then the run ends with exit code 1.
Number EVALUATE(std::string_view file, std::string_view text, int64_t line);
