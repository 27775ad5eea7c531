/*
 * Checks the encoding of jumps, calls, restarts and returns for statements at 32768, using labels
 * that reuse a condition name and a register name.
 */
#include <gtest/gtest.h>

#include "statement_run.h"

namespace {

// The statements stand at 32768.
const LabelTable kLabels = labelsOf({{"C", 32775}, {"HL", 0x5678}, {"LBL", 32784}, {"LOOP", 32768}});

}  // namespace

TEST(JumpRules, JumpsAndCalls)
{
    // Used alone, C and HL are read as labels, 32775 and 0x5678, not as a condition or a register.
    // A JR offset counts from two bytes past the statement: LBL at 32784 gives 32784-32770 = 14
    // (0E), and LOOP gives -2 (FE). A number is used as the offset itself.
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
    // RST takes only plain decimal numbers, and RET with a condition ignores a further operand.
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

TEST(JumpRules, LabelPassLengths)
{
    // With no labels defined, each case reports the undefined name along with the statement's
    // length: 3 for JP and CALL, 2 for JR.
    checkStops({
        {"JP NZ,LBL", 3, "Undefined label LBL"},
        {"CALL LBL", 3, "Undefined label LBL"},
        {"JR LBL", 2, "Undefined label LBL"},
    }, labelsOf({}));
}
