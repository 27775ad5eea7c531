// GETSTMT: one statement to its bytes, or no result after its message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables.h"
#include "text.h"

// The bytes of a statement; with no label table (the label pass) operands
// give placeholder bytes of the final length, and DEFS and ORG evaluate
// their counts with the labels so far.
std::optional<std::string> GETSTMT(std::string_view file, int64_t address, std::string_view mnemonic,
                                   const OptText& operand1, const OptText& operand2, int64_t line,
                                   const LabelTable* table, const LabelTable* sofar);
