// The Z80's operand codes that the instruction rules add to their base
// opcodes: register code r (as r or 8 x r), pair code (16 x p), condition
// code (8 x cc), and the index registers with their prefix bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

struct Code {
    std::string_view text;
    uint8_t code;
};

// The 8-bit registers; (HL) takes code 6 in the rules that accept it.
inline constexpr Code kRegisterA = {"A", 7};
inline constexpr Code kMemoryHL = {"(HL)", 6};
inline constexpr std::array<Code, 7> kRegisters = {{
    {"B", 0}, {"C", 1}, {"D", 2}, {"E", 3}, {"H", 4}, {"L", 5}, kRegisterA,
}};
inline constexpr std::array<Code, 8> kRegistersHL = {{
    {"B", 0}, {"C", 1}, {"D", 2}, {"E", 3}, {"H", 4}, {"L", 5}, kMemoryHL, kRegisterA,
}};

// The register pairs of 16-bit arithmetic and loads, and of the stack.
inline constexpr std::array<Code, 4> kPairs = {{{"BC", 0}, {"DE", 1}, {"HL", 2}, {"SP", 3}}};
inline constexpr uint8_t kHLPair = 2;
inline constexpr std::array<Code, 4> kStackPairs = {{{"BC", 0}, {"DE", 1}, {"HL", 2}, {"AF", 3}}};

inline constexpr std::array<Code, 8> kConditions = {{
    {"NZ", 0}, {"Z", 1}, {"NC", 2}, {"C", 3}, {"PO", 4}, {"PE", 5}, {"P", 6}, {"M", 7},
}};
// The conditions that relative jumps have.
inline constexpr std::array<Code, 4> kRelativeConditions = {{{"NZ", 0}, {"Z", 1}, {"NC", 2}, {"C", 3}}};

// An index register stands where HL does, behind its prefix byte; an
// indexed operand is one that begins with "(IX" or "(IY".
struct Index {
    std::string_view name;
    std::string_view indexed;
    uint8_t prefix;
};
inline constexpr std::array<Index, 2> kIndexes = {{{"IX", "(IX", 0xDD}, {"IY", "(IY", 0xFD}}};
