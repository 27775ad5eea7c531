// Undocumented and malformed forms are refused, never encoded as a guess.
#include <gtest/gtest.h>

#include "statement_run.h"

TEST(UnrecognizedForms, UndocumentedAndMalformedForms)
{
    checkStatements({
        {"SLL B", NOTRECOGNIZED},
        {"IN F,(C)", NOTRECOGNIZED},
        {"IN (C)", NOTRECOGNIZED},
        {"OUT (C),0", NOTRECOGNIZED},
        {"LD IXH,5", NOTRECOGNIZED},
        {"JR PO,L", NOTRECOGNIZED},
        {"EX HL,DE", NOTRECOGNIZED},
        {"PUSH AF'", NOTRECOGNIZED},
        {"RST 7", NOTRECOGNIZED},
        {"RST 0x38", NOTRECOGNIZED},
        {"LD I,B", NOTRECOGNIZED},
        {"LD (BC),B", NOTRECOGNIZED},
        {"BIT 8,A", NOTRECOGNIZED},
        {"RLC A,B", NOTRECOGNIZED},
        {"SLA (IX+1),B", NOTRECOGNIZED},
        {"IM 3", NOTRECOGNIZED},
    }, labelsOf({{"L", 32768}}));
}
