// Undocumented and malformed forms are refused, never encoded as a guess.
#include <gtest/gtest.h>

#include "statement_run.h"

TEST(UnrecognizedForms, UndocumentedAndMalformedForms)
{
    // Each form is refused even with label L defined at 32768, so JR PO,L fails on its condition
    // rather than on an undefined label.
    checkStatements({
        {"SLL B", kNotRecognizedLine},
        {"IN F,(C)", kNotRecognizedLine},
        {"IN (C)", kNotRecognizedLine},
        {"OUT (C),0", kNotRecognizedLine},
        {"LD IXH,5", kNotRecognizedLine},
        {"LD IXL,A", kNotRecognizedLine},
        {"INC IYH", kNotRecognizedLine},
        {"JR PO,L", kNotRecognizedLine},
        {"EX HL,DE", kNotRecognizedLine},
        {"PUSH AF'", kNotRecognizedLine},
        {"RST 7", kNotRecognizedLine},
        {"RST 0x38", kNotRecognizedLine},
        {"LD I,B", kNotRecognizedLine},
        {"LD (BC),B", kNotRecognizedLine},
        {"BIT 8,A", kNotRecognizedLine},
        {"RLC A,B", kNotRecognizedLine},
        {"SLA (IX+1),B", kNotRecognizedLine},
        {"IM 3", kNotRecognizedLine},
    }, labelsOf({{"L", 32768}}));
}

TEST(UnrecognizedForms, AnIndexRegisterHalfAsAValueIsALabelName)
{
    // Index-register halves are read as label names, so with no labels each statement stops with
    // an undefined-label message instead of being refused.
    checkStops({
        {"LD A,IXL", 2, "Undefined label IXL"},
        {"ADD A,IYH", 2, "Undefined label IYH"},
    }, labelsOf({}));
}
