/*
 * The arithmetic and logic mnemonics are checked by assembling single statements against a label
 * table. checkStatements pairs each source with the expected hex or with the "not recognized"
 * marker. checkStops pairs each source with a number and the message the run stops with. The first
 * test defines no labels. The second defines IX as a label, so operands that fall through to the
 * catch-all rules are read as a value.
 */
#include <gtest/gtest.h>

#include "statement_run.h"

// Lower case is accepted, "A," may be left out for ADD and SUB, and (IX) gets displacement 00. A
// negative displacement is stored in two's complement: -3 becomes FD. SUB A,(5) and AND (5) take
// the bracketed number as an immediate, while ADD A,(5) and INC (5) are refused.
TEST(ArithmeticRules, FormsOfEachBlock)
{
    checkStatements({
        {"add a,b", "80"},
        {"ADD B", "80"},
        {"ADD A", "87"},
        {"ADD (HL)", "86"},
        {"ADD A,(IX+5)", "DD 86 05"},
        {"ADD A,(IX)", "DD 86 00"},
        {"ADD A,(IY-3)", "FD 86 FD"},
        {"ADD A,255", "C6 FF"},
        {"ADD HL,SP", "39"},
        {"ADD IX,IX", "DD 29"},
        {"ADD IY,IY", "FD 29"},
        {"ADD IY,DE", "FD 19"},
        {"ADD A,(5)", kNotRecognizedLine},
        {"ADD HL,(5)", kNotRecognizedLine},
        {"ADD", kNotRecognizedLine},

        {"ADC A", "8F"},
        {"ADC (HL)", "8E"},
        {"ADC A,A", "8F"},
        {"ADC A,L", "8D"},
        {"ADC A,(IY+1)", "FD 8E 01"},
        {"ADC A,5", "CE 05"},
        {"ADC HL,SP", "ED 7A"},
        {"ADC HL,BC", "ED 4A"},
        {"ADC A,(5)", kNotRecognizedLine},
        {"ADC IX,BC", kNotRecognizedLine},
        {"ADC B", kNotRecognizedLine},
        {"ADC 5", kNotRecognizedLine},
        {"ADC (IX+1)", kNotRecognizedLine},
        {"ADC (HL),A", kNotRecognizedLine},
        {"ADC HL,IX", kNotRecognizedLine},

        {"SUB A", "97"},
        {"SUB A,B", "90"},
        {"SUB (HL)", "96"},
        {"SUB (IX+1)", "DD 96 01"},
        {"SUB (IY)", "FD 96 00"},
        {"SUB A,(5)", "D6 05"},
        {"SUB 5", "D6 05"},
        {"SUB", kNotRecognizedLine},
        {"SUB B,C", kNotRecognizedLine},
        {"SUB HL,DE", kNotRecognizedLine},

        {"SBC A,B", "98"},
        {"SBC (HL)", "9E"},
        {"SBC A,(IX+2)", "DD 9E 02"},
        {"SBC A,(5)", "DE 05"},
        {"SBC HL,DE", "ED 52"},
        {"SBC HL,HL", "ED 62"},
        {"SBC A", kNotRecognizedLine},
        {"SBC B", kNotRecognizedLine},
        {"SBC 5", kNotRecognizedLine},
        {"SBC (IX+1)", kNotRecognizedLine},
        {"SBC (HL),A", kNotRecognizedLine},
        {"SBC IX,BC", kNotRecognizedLine},

        {"AND (5)", "E6 05"},
        {"AND (IX+1)", "DD A6 01"},
        {"XOR A", "AF"},
        {"OR (IY-1)", "FD B6 FF"},
        {"CP 5", "FE 05"},
        {"CP (HL)", "BE"},
        {"CP \"a\"", "FE 61"},
        {"CP A,5", kNotRecognizedLine},
        {"AND A,B", kNotRecognizedLine},
        {"OR", kNotRecognizedLine},

        {"INC IX", "DD 23"},
        {"INC (HL)", "34"},
        {"INC SP", "33"},
        {"INC (IX+5)", "DD 34 05"},
        {"DEC (IY-3)", "FD 35 FD"},
        {"DEC L", "2D"},
        {"DEC BC", "0B"},
        {"DEC IY", "FD 2B"},
        {"INC (5)", kNotRecognizedLine},
        {"INC A,B", kNotRecognizedLine},
        {"INC AF", kNotRecognizedLine},
        {"DEC", kNotRecognizedLine},
    }, labelsOf({}));
}

// The rules that take whatever is left read it as an 8-bit expression.
TEST(ArithmeticRules, CatchAllRulesTakeAnImmediate)
{
    // With IX = 0x12, (IX+1) is evaluated as the expression 0x12 + 1 = 0x13. Only the first
    // operand is read, so ",7" and ",HL" are ignored.
    checkStatements({
        {"ADD 5", "C6 05"},
        {"ADD 5,7", "C6 05"},
        {"ADD (5)", "C6 05"},
        {"ADD IX,HL", "C6 12"},
        {"ADD (IX+1)", "C6 13"},
        {"SUB A,(IX+1)", "D6 13"},
        {"AND IX", "E6 12"},
    }, labelsOf({{"IX", 0x12}}));
    // With no labels, the catch-all meets HL, IY, B or IX as undefined names. SUB (IX+200) and ADD
    // A,(IX+128) match the indexed form instead and stop on the range, so 128 is already out of
    // range.
    checkStops({
        {"ADD HL,IX", 2, "Undefined label HL"},
        {"ADD IY,IX", 2, "Undefined label IY"},
        {"ADD B,C", 2, "Undefined label B"},
        {"SUB A,(IX+200)", 2, "Undefined label IX"},
        {"SUB (IX+200)", -1, "Displacement out of range"},
        {"ADD A,(IX+128)", -1, "Displacement out of range"},
    }, labelsOf({}));
}
