// Undocumented and malformed forms are refused, never encoded as a guess.
#include <gtest/gtest.h>

#include "statement_run.h"

TEST(UnrecognizedForms, UndocumentedAndMalformedForms)
{
    checkStatements({
        {"SLL B", kNotRecognizedLine},
        {"IN F,(C)", kNotRecognizedLine},
        {"IN (C)", kNotRecognizedLine},
        {"OUT (C),0", kNotRecognizedLine},
        {"LD IXH,5", kNotRecognizedLine},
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
