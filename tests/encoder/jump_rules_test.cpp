#include <gtest/gtest.h>

#include "statement_run.h"

namespace {

// The statements stand at 32768.
const LabelTable kLabels = labelsOf({{"C", 32775}, {"HL", 0x5678}, {"LBL", 32784}, {"LOOP", 32768}});

}  // namespace

TEST(JumpRules, JumpsAndCalls)
{
    checkStatements({
        {"JP NZ,1234", "C2 D2 04"},
        {"JP M,0", "FA 00 00"},
        {"JP C", "C3 07 80"},
        {"JP HL", "C3 78 56"},
        {"JP (HL)", "E9"},
        {"JP (IX)", "DD E9"},
        {"JP (IY)", "FD E9"},
        {"JP (1234)", "C3 D2 04"},
        {"JP (HL),5", kNotRecognizedLine},
        {"JP HL,5", kNotRecognizedLine},
        {"JP", kNotRecognizedLine},
        {"JR NZ,LBL", "20 0E"},
        {"JR C,LOOP", "38 FE"},
        {"JR C", "18 05"},
        {"JR 5", "18 05"},
        {"JR PO,LBL", kNotRecognizedLine},
        {"JR", kNotRecognizedLine},
        {"DJNZ LOOP", "10 FE"},
        {"DJNZ LOOP,1", kNotRecognizedLine},
        {"CALL C", "CD 07 80"},
        {"CALL NZ,1234", "C4 D2 04"},
        {"CALL PE,LBL", "EC 10 80"},
        {"CALL LBL,1", kNotRecognizedLine},
        {"CALL", kNotRecognizedLine},
    }, kLabels);
}

TEST(JumpRules, RestartsAndReturns)
{
    checkStatements({
        {"RST 0", "C7"},
        {"RST 8", "CF"},
        {"RST 56", "FF"},
        {"RST 0x38", kNotRecognizedLine},
        {"RST 08", kNotRecognizedLine},
        {"RST 56,1", kNotRecognizedLine},
        {"RET", "C9"},
        {"RET NZ", "C0"},
        {"RET NZ,5", "C0"},
        {"RET M", "F8"},
        {"RET 5", kNotRecognizedLine},
        {"RET LBL", kNotRecognizedLine},
    }, kLabels);
}

TEST(JumpRules, StackExchangePortsAndInterruptMode)
{
    checkStatements({
        {"PUSH AF", "F5"},
        {"PUSH IX", "DD E5"},
        {"POP IY", "FD E1"},
        {"POP DE", "D1"},
        {"PUSH BC,DE", kNotRecognizedLine},
        {"POP B", kNotRecognizedLine},
        {"POP SP", kNotRecognizedLine},
        {"EX AF,AF'", "08"},
        {"EX AF,AF", "08"},
        {"EX DE,HL", "EB"},
        {"EX (SP),HL", "E3"},
        {"EX (SP),IX", "DD E3"},
        {"EX (SP),IY", "FD E3"},
        {"EX HL,(SP)", kNotRecognizedLine},
        {"EX DE", kNotRecognizedLine},
        {"IN A,(C)", "ED 78"},
        {"IN L,(C)", "ED 68"},
        {"IN A,(254)", "DB FE"},
        {"OUT (C),A", "ED 79"},
        {"OUT (C),H", "ED 61"},
        {"OUT (254),A", "D3 FE"},
        {"IN B,(254)", kNotRecognizedLine},
        {"OUT (254),B", kNotRecognizedLine},
        {"IM 0", "ED 46"},
        {"IM 1", "ED 56"},
        {"IM 2", "ED 5E"},
        {"IM 10", "ED 56"},
        {"IM 0x2", "ED 46"},
        {"IM", kNotRecognizedLine},
        {"IM 1,2", kNotRecognizedLine},
    }, kLabels);
}

TEST(JumpRules, LabelPassLengths)
{
    checkStops({
        {"JP NZ,LBL", 3, "Undefined label LBL"},
        {"CALL LBL", 3, "Undefined label LBL"},
        {"JR LBL", 2, "Undefined label LBL"},
    }, labelsOf({}));
}
