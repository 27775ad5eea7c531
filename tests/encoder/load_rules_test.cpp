/*
 * Checks LD encoding for eight-bit, sixteen-bit and memory destinations. Some labels reuse
 * register names (IX, DE, SP) and one starts with a register name (HLTOP). This lets a name used
 * alone as a value be told apart from the register.
 */
#include <gtest/gtest.h>

#include "statement_run.h"

namespace {

const LabelTable kLabels = labelsOf({{"TAB", 5}, {"IX", 0x12}, {"DE", 0x4321}, {"HLTOP", 0xFF00}, {"SP", 0x0102}});

}  // namespace

TEST(LoadRules, EightBitDestinations)
{
    // A parenthesised number is an immediate for B but a memory load for A: LD B,(5) is 06 05, and
    // LD A,(5) is 3A 05 00. IX alone as a source reads the label, 0x12, and a string gives its
    // bytes after the opcode.
    checkStatements({
        {"LD A,B", "78"},
        {"ld a,b", "78"},
        {"LD L,L", "6D"},
        {"LD B,(HL)", "46"},
        {"LD B,(5)", "06 05"},
        {"LD E,255", "1E FF"},
        {"LD A,(5)", "3A 05 00"},
        {"LD A,(IX)", "DD 7E 00"},
        {"LD E,(IY+127)", "FD 5E 7F"},
        {"LD H,(IX-128)", "DD 66 80"},
        {"LD A,(IXTAB)", "DD 7E 05"},
        {"LD A,I", "ED 57"},
        {"LD A,R", "ED 5F"},
        {"LD A,(BC)", "0A"},
        {"LD A,(DE)", "1A"},
        {"LD A,IX", "3E 12"},
        {"LD A,\"AB\"", "3E 41 42"},
        {"LD I,A", "ED 47"},
        {"LD R,A", "ED 4F"},
        {"LD (BC),A", "02"},
        {"LD (DE),A", "12"},
        {"LD A", kNotRecognizedLine},
        {"LD B", kNotRecognizedLine},
        {"LD R,B", kNotRecognizedLine},
        {"LD (DE),5", kNotRecognizedLine},
        {"LD", kNotRecognizedLine},
    }, kLabels);
}

TEST(LoadRules, SixteenBitDestinations)
{
    // Sixteen-bit values go low byte first, so 1234 (0x04D2) gives D2 04. DE and HLTOP used as
    // sources read their label values.
    checkStatements({
        {"LD HL,(1234)", "2A D2 04"},
        {"LD HL,1234", "21 D2 04"},
        {"LD HL,DE", "21 21 43"},
        {"LD BC,(0)", "ED 4B 00 00"},
        {"LD DE,65535", "11 FF FF"},
        {"LD IX,(1234)", "DD 2A D2 04"},
        {"LD IY,5", "FD 21 05 00"},
        {"LD SP,(1234)", "ED 7B D2 04"},
        {"LD SP,1234", "31 D2 04"},
        {"LD SP,HL", "F9"},
        {"LD SP,IX", "DD F9"},
        {"LD SP,IY", "FD F9"},
        {"LD SP,HLTOP", "31 00 FF"},
        {"LD BC", kNotRecognizedLine},
        {"LD AF,BC", kNotRecognizedLine},
        {"LD IXH,5", kNotRecognizedLine},
    }, kLabels);
}

TEST(LoadRules, StoresToMemory)
{
    // (SP) as a destination is the label SP, 0x0102, stored low byte first. Storing B or a number
    // to a direct address is refused.
    checkStatements({
        {"LD (HL),5", "36 05"},
        {"LD (HL),B", "70"},
        {"LD (IX),A", "DD 77 00"},
        {"LD (IX+2),7", "DD 36 02 07"},
        {"LD (IY-3),C", "FD 71 FD"},
        {"LD (IXTAB),L", "DD 75 05"},
        {"LD (1234),A", "32 D2 04"},
        {"LD (1234),BC", "ED 43 D2 04"},
        {"LD (1234),DE", "ED 53 D2 04"},
        {"LD (1234),HL", "22 D2 04"},
        {"LD (1234),SP", "ED 73 D2 04"},
        {"LD (1234),IX", "DD 22 D2 04"},
        {"LD (1234),IY", "FD 22 D2 04"},
        {"LD (SP),HL", "22 02 01"},
        {"LD (1234),HLX", kNotRecognizedLine},
        {"LD (1234),B", kNotRecognizedLine},
        {"LD (1234),5", kNotRecognizedLine},
        {"LD (1234)", kNotRecognizedLine},
        {"LD (HL)", kNotRecognizedLine},
        {"LD (IX+1)", kNotRecognizedLine},
    }, kLabels);
}

TEST(LoadRules, LabelPassLengths)
{
    // With no labels, the indexed store keeps its four-byte length, and an out-of-range
    // displacement is caught even so.
    checkStops({
        {"LD (IX+LBL),LBL2", 4, "Undefined label LBL"},
        {"LD BC,LBL", 3, "Undefined label LBL"},
        {"LD (IX+128),1", -1, "Displacement out of range"},
    }, labelsOf({}));
}
