/*
 * Checks how rotate, shift and bit statements encode. Each case pairs a statement with its
 * expected hex bytes or with kNotRecognizedLine, and a last group lists the stops reported with an
 * empty label table. TAB is defined as 5, so forms that name it can be told apart from forms that
 * only look like they do.
 */
#include <gtest/gtest.h>

#include "statement_run.h"

TEST(BitRules, RotatesAndShifts)
{
    // A negative displacement is stored as its low byte, so IY-2 gives FE, and a bare (IX) gets a
    // 00 displacement. IX followed directly by a name takes that name as its displacement, so
    // (IXTAB) gives 05. A plain label, a register pair or a parenthesised number is refused, even
    // though TAB is defined.
    checkStatements({
        {"RLC B", "CB 00"},
        {"RL A", "CB 17"},
        {"rl a", "CB 17"},
        {"SRA L", "CB 2D"},
        {"SRL (HL)", "CB 3E"},
        {"SLA (IX+5)", "DD CB 05 26"},
        {"RR (IY-2)", "FD CB FE 1E"},
        {"RLC (IX)", "DD CB 00 06"},
        {"RL (IXTAB)", "DD CB 05 16"},
        {"SRL A,1", kNotRecognizedLine},
        {"RLC", kNotRecognizedLine},
        {"RLC IX", kNotRecognizedLine},
        {"RLC HL", kNotRecognizedLine},
        {"RLC I", kNotRecognizedLine},
        {"RLC (BC)", kNotRecognizedLine},
        {"RLC (DE)", kNotRecognizedLine},
        {"RLC (5)", kNotRecognizedLine},
        {"RLC TAB", kNotRecognizedLine},
        {"RLC (HL", kNotRecognizedLine},
    }, labelsOf({{"TAB", 5}}));
}

TEST(BitRules, BitOperations)
{
    // The bit number is accepted only as one plain digit, so a leading zero, a sign, a sum, a
    // label or a hex prefix each leaves the line unrecognized. IX-128 is the lowest displacement
    // shown and is stored as 80.
    checkStatements({
        {"BIT 0,B", "CB 40"},
        {"BIT 7,A", "CB 7F"},
        {"BIT 5,A", "CB 6F"},
        {"RES 0,(HL)", "CB 86"},
        {"RES 5,C", "CB A9"},
        {"SET 4,(HL)", "CB E6"},
        {"BIT 3,(IX)", "DD CB 00 5E"},
        {"SET 7,(IY+1)", "FD CB 01 FE"},
        {"RES 6,(IX-128)", "DD CB 80 B6"},
        {"BIT 03,A", kNotRecognizedLine},
        {"BIT +3,A", kNotRecognizedLine},
        {"BIT 1+2,A", kNotRecognizedLine},
        {"BIT TAB,A", kNotRecognizedLine},
        {"BIT 0x7,A", kNotRecognizedLine},
        {"BIT 0", kNotRecognizedLine},
        {"BIT 0,I", kNotRecognizedLine},
        {"BIT 0,IX", kNotRecognizedLine},
        {"BIT 0,(BC)", kNotRecognizedLine},
        {"BIT 0,(5)", kNotRecognizedLine},
        {"SET", kNotRecognizedLine},
    }, labelsOf({{"TAB", 5}}));
}

TEST(BitRules, LabelPassLengths)
{
    // With no labels, the undefined-label cases keep their full four-byte length. The out-of-range
    // literal displacement is caught even so and is paired with -1.
    checkStops({
        {"SLA (IX+LBL)", 4, "Undefined label LBL"},
        {"SET 2,(IY+LBL)", 4, "Undefined label LBL"},
        {"RES 1,(IX+128)", -1, "Displacement out of range"},
    }, labelsOf({}));
}
