// Every text that the assembler prints.
#pragma once

#include <string_view>

namespace msg {
inline constexpr std::string_view kBanner = "KELDO 1.50";
// The usage line: the file's .asm extension is shown in brackets as optional, and so is the /l
// switch.
inline constexpr std::string_view kUsage = "Syntax: KELDO.EXE file[.asm] [/l]";
// These four end in ": ", so a file name placed directly after them reads apart from the text.
inline constexpr std::string_view kFileNotFound = "File not found: ";
inline constexpr std::string_view kFileIsEmpty = "File is empty: ";
inline constexpr std::string_view kCannotRead = "Cannot read file: ";
inline constexpr std::string_view kCannotWrite = "Cannot write file: ";
// Ends in a blank, and kBytes begins with one, so a byte count placed between the two stands apart
// from both.
inline constexpr std::string_view kCodeTooBig = "Code too big: ";
inline constexpr std::string_view kBytes = " bytes";
inline constexpr std::string_view kOutOfMemory = "Out of memory";

inline constexpr std::string_view kNotRecognized = "Statement not recognized";
inline constexpr std::string_view kUnterminatedString = "Unterminated string";
inline constexpr std::string_view kOrgNotFound = "ORG not found";
inline constexpr std::string_view kInvalidOrg = "Invalid ORG";
// These three end in a blank, so that a label's name can follow directly.
inline constexpr std::string_view kAlreadyDefined = "Label already defined ";
inline constexpr std::string_view kUnusedLabel = "Unused label ";
inline constexpr std::string_view kUndefinedLabel = "Undefined label ";

// Of these, only kValueTooBig and kJumpOutOfRange end in a blank for what follows; kEquals has a
// blank on each side and joins two parts of one message.
inline constexpr std::string_view kNumberTooBig = "Number too big";
inline constexpr std::string_view kValueTooBig = "Label value too big ";
inline constexpr std::string_view kDisplacementOutOfRange = "Displacement out of range";
inline constexpr std::string_view kJumpOutOfRange = "Jump out of range ";
inline constexpr std::string_view kEquals = " = ";
// Fatal: the evaluator met an operand it cannot parse.
inline constexpr std::string_view kInvalidExpression = "Invalid expression ";
}  // namespace msg
