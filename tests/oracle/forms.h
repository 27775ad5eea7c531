// Every form that the instruction rules accept, with representative
// operands: all registers and pairs that a rule names, indexed operands
// with several displacements and none, bytes, words, memory operands,
// ports, and relative jumps at their reach limits.
#pragma once

#include <string>
#include <vector>

// The placeholder for a relative jump's label; the source writer names it.
inline constexpr const char* kJumpTarget = "TARGET";

enum class Reach { None, Backwards, Forwards };

struct Form {
    std::string text;   // as keldo reads it
    std::string zilog;  // the same instruction in the standard Zilog syntax
    Reach reach = Reach::None;
};

// Walks the rule blocks of every instruction keyword.
std::vector<Form> instructionForms();
