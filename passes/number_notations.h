// The scanner's rewrite of other assemblers' number spellings, done before
// the encoder reads an operand. An operand opening with "#", "&" or "$"
// (perhaps behind "(") has each of that character replaced by "0x". An
// operand that is nothing but one literal written as 1FH, 101B or %101
// turns into 0x1F or into decimal.
#pragma once

#include <string>
#include <string_view>

std::string NUMBERNOTATIONS(std::string_view operand);
// False when NUMBERNOTATIONS surely leaves the operand as it is: it neither
// begins with a prefix (after one opening parenthesis) or "%", nor ends in
// "H" or "B". Most operands are such, and are then taken without a copy.
bool HASNUMBERNOTATION(std::string_view operand);
