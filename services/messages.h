// Every text that the assembler prints.
#pragma once

#include <string_view>

namespace msg {
inline constexpr std::string_view BANNER = "KELDO 1.50";
inline constexpr std::string_view USAGE = "Syntax: KELDO.EXE file[.asm] [/l]";
inline constexpr std::string_view FILE_NOT_FOUND = "File not found: ";
inline constexpr std::string_view FILE_IS_EMPTY = "File is empty: ";
inline constexpr std::string_view CANNOT_READ = "Cannot read file: ";
inline constexpr std::string_view CANNOT_WRITE = "Cannot write file: ";
inline constexpr std::string_view CODE_TOO_BIG = "Code too big: ";
inline constexpr std::string_view BYTES = " bytes";
inline constexpr std::string_view OUT_OF_MEMORY = "Out of memory";

inline constexpr std::string_view NOT_RECOGNIZED = "Statement not recognized";
inline constexpr std::string_view UNTERMINATED_STRING = "Unterminated string";
inline constexpr std::string_view ORG_NOT_FOUND = "ORG not found";
inline constexpr std::string_view INVALID_ORG = "Invalid ORG";
inline constexpr std::string_view ALREADY_DEFINED = "Label already defined ";
inline constexpr std::string_view UNUSED_LABEL = "Unused label ";
inline constexpr std::string_view UNDEFINED_LABEL = "Undefined label ";

inline constexpr std::string_view NUMBER_TOO_BIG = "Number too big";
inline constexpr std::string_view VALUE_TOO_BIG = "Label value too big ";
inline constexpr std::string_view DISPLACEMENT_OUT_OF_RANGE = "Displacement out of range";
inline constexpr std::string_view JUMP_OUT_OF_RANGE = "Jump out of range ";
inline constexpr std::string_view EQUALS = " = ";
// The fatal error: an operand that the expression evaluator cannot read.
inline constexpr std::string_view INVALID_EXPRESSION = "Invalid expression ";
}  // namespace msg
