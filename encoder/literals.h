// Numeric literals in five notations: "0X" prefix, "H" suffix (hex),
// "B" suffix, "%" prefix (binary), and plain decimal. The first notation
// whose entry condition the upper-cased text meets is the only one tried.
#pragma once

#include <optional>
#include <string_view>

#include "numbers.h"

bool ISALLDIGIT(std::string_view text);
// The value of a text that ISALLDIGIT accepts, read in its own notation;
// the empty text is 0, and so is a text that is no literal. A value beyond
// the 64-bit range is held as a real. The encoders ask READLITERAL instead.
Number LITERALVALUE(std::string_view text);
// Both at once: the value of a numeric literal, or none for a text that is
// no literal. The notation is found once, not once per question.
std::optional<Number> READLITERAL(std::string_view text);
