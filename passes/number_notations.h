// The number notations that the scanner rewrites before the encoder sees an
// operand: the prefixes "#", "&" and "$" become "0x", and an operand that is
// one literal with a final "H", a final "B" or a leading "%" becomes a "0x"
// literal or decimal text.
#pragma once

#include <string>
#include <string_view>

std::string NUMBERNOTATIONS(std::string_view operand);
// False when NUMBERNOTATIONS surely leaves the operand as it is: it neither
// begins with a prefix (after one opening parenthesis) or "%", nor ends in
// "H" or "B". Most operands are such, and are then taken without a copy.
bool HASNUMBERNOTATION(std::string_view operand);
