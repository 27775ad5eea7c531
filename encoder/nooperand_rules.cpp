/*
 * Maps each mnemonic that takes no operand to a block of one rule, which holds only when both
 * operands are blank. An operand given to such a mnemonic therefore leaves the block without a
 * match, and the statement is reported as not recognized. Every result is one or two fixed bytes
 * with no encoder output.
 */
#include "rules.h"

namespace {

// The one rule of an instruction without operands: both operands blank.
Block none(std::vector<Piece> bytes) { return PLAIN({{{blank()}, {blank()}, std::move(bytes)}}); }

}  // namespace

// A new table is built at each call. The dispatcher takes the blocks whose keyword it finds in the
// keyword table and drops the rest.
BlockTable NOOPERANDRULES()
{
    return {
        {"NOP", none({B(0x00)})},
        {"RLCA", none({B(0x07)})},
        {"RRCA", none({B(0x0F)})},
        {"RLA", none({B(0x17)})},
        {"RRA", none({B(0x1F)})},
        {"DAA", none({B(0x27)})},
        {"CPL", none({B(0x2F)})},
        {"SCF", none({B(0x37)})},
        {"CCF", none({B(0x3F)})},
        {"HALT", none({B(0x76)})},
        {"EXX", none({B(0xD9)})},
        {"DI", none({B(0xF3)})},
        {"EI", none({B(0xFB)})},
        {"NEG", none({B(0xED), B(0x44)})},
        {"RETN", none({B(0xED), B(0x45)})},
        {"RETI", none({B(0xED), B(0x4D)})},
        {"IM0", none({B(0xED), B(0x46)})},
        {"IM1", none({B(0xED), B(0x56)})},
        {"IM2", none({B(0xED), B(0x5E)})},
        {"RRD", none({B(0xED), B(0x67)})},
        {"RLD", none({B(0xED), B(0x6F)})},
        {"LDI", none({B(0xED), B(0xA0)})},
        {"CPI", none({B(0xED), B(0xA1)})},
        {"INI", none({B(0xED), B(0xA2)})},
        {"OUTI", none({B(0xED), B(0xA3)})},
        {"LDD", none({B(0xED), B(0xA8)})},
        {"CPD", none({B(0xED), B(0xA9)})},
        {"IND", none({B(0xED), B(0xAA)})},
        {"OUTD", none({B(0xED), B(0xAB)})},
        {"LDIR", none({B(0xED), B(0xB0)})},
        {"CPIR", none({B(0xED), B(0xB1)})},
        {"INIR", none({B(0xED), B(0xB2)})},
        {"OTIR", none({B(0xED), B(0xB3)})},
        {"LDDR", none({B(0xED), B(0xB8)})},
        {"CPDR", none({B(0xED), B(0xB9)})},
        {"INDR", none({B(0xED), B(0xBA)})},
        {"OTDR", none({B(0xED), B(0xBB)})},
    };
}
