// Operand encoders: one operand text to the bytes that stand for it. With
// no label table they give placeholder bytes of the final length. A bad
// value prints its message and ends the run through STOPPROGRAM; an
// encoder never gives no result.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "numbers.h"
#include "tables.h"

std::string OP8(std::string_view file, std::string_view text, const LabelTable* table, int64_t line);
std::string OP16(std::string_view file, std::string_view text, const LabelTable* table, int64_t line);
std::string OPDSP(std::string_view file, std::string_view text, const LabelTable* table, int64_t line);
std::string OPJRL(std::string_view file, int64_t address, std::string_view text, const LabelTable* table, int64_t line);
std::string OPPRT(std::string_view file, std::string_view text, const LabelTable* table, int64_t line);
std::string OPSTR(std::string_view file, std::string_view text, int64_t line);
std::string OP8LIST(std::string_view file, std::string_view text, const LabelTable* table, int64_t line);
std::string OP16LIST(std::string_view file, std::string_view text, const LabelTable* table, int64_t line);
// The number 0 to 65535 of a word operand, low byte first.
int64_t GETVAL16(std::string_view word);
// The word operand of a value: fraction dropped, low 16 bits, low byte first.
std::string WORDOF(const Number& value);
