// The keyword table: the 78 words the encoder dispatches on, and END.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

inline constexpr std::array<std::string_view, 79> kKeywords = {
    // instruction mnemonics
    "ADC", "ADD", "AND", "BIT", "CALL", "CCF", "CP", "CPD", "CPDR", "CPI", "CPIR", "CPL", "DAA", "DEC",
    "DI", "DJNZ", "EI", "EX", "EXX", "HALT", "IM", "IM0", "IM1", "IM2", "IN", "INC", "IND", "INDR", "INI",
    "INIR", "JP", "JR", "LD", "LDD", "LDDR", "LDI", "LDIR", "NEG", "NOP", "OR", "OTDR", "OTIR", "OUT",
    "OUTD", "OUTI", "POP", "PUSH", "RES", "RET", "RETI", "RETN", "RL", "RLA", "RLC", "RLCA", "RLD", "RR",
    "RRA", "RRC", "RRCA", "RRD", "RST", "SBC", "SCF", "SET", "SLA", "SRA", "SRL", "SUB", "XOR",
    // directives
    "BIN", "DEFB", "DEFM", "DEFP", "DEFS", "DEFW", "EQU", "ORG",
    // end of file
    "END",
};

// True when the word, upper-cased, is one of the 79 keywords.
bool ISOPCODE(std::string_view word);
// The position in kKeywords of the word upper-cased, if it is one.
std::optional<size_t> KEYWORDPOSITION(std::string_view word);
