// The number notations that the scanner rewrites before the encoder sees an
// operand: the prefixes "#", "&" and "$" become "0x", and an operand that is
// one literal with a final "H", a final "B" or a leading "%" becomes a "0x"
// literal or decimal text.
#pragma once

#include <string>
#include <string_view>

std::string NUMBERNOTATIONS(std::string_view operand);
