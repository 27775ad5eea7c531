// Reading numeric literals: hex as 0X1F or 1FH, binary as 101B or %101,
// and decimal. On the upper-cased text, the first or last character alone
// picks the form (0X, then H, then B, then %, else decimal); a text that
// does not fit the form picked is no literal, with no second try, so 0X1B
// is hex and never binary.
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
