/*
 * Drives single directives through the statement encoder at a fixed address and line, once in the
 * code pass with the labels as the full table and once in the label pass with them as the labels
 * so far. It then compares the bytes, the captured output and the stop kind. encode captures
 * everything written while GETSTMT runs and turns any stop into a Stop value. tableOf and message
 * build the label tables and the expected error text. The cases show where the passes differ: the
 * label pass writes zeros in place of numeric values but keeps string bytes, counts and ORG gaps.
 */
#include <gtest/gtest.h>

#include <string>

#include "capture.h"
#include "statements.h"

namespace {

using namespace std::string_literals;

// Every statement stands at this address, and ORG targets are measured against it, so ORG 32770
// fills 2 bytes.
const int64_t kHere = 0x8000;

// bytes is empty when a statement yields nothing, as an unrecognized or invalid one does. output
// holds everything the run wrote, and stop stays None unless the run ended.
struct Encoded {
    std::optional<std::string> bytes;
    std::string output;
    Stop stop = Stop::None;
};

// One statement at kHere on line 7: in the code pass with the labels as the
// complete table, in the label pass with them as the labels so far.
Encoded encode(bool codePass, std::string_view mnemonic, const OptText& op1, const OptText& op2 = std::nullopt,
               const LabelTable& labels = {}, const LabelTable& parameters = {})
{
    CapturedRun run;
    // Parameters live on the shared run state rather than being passed in, so each call overwrites
    // whatever the previous case left there.
    RUN().parameters = parameters;
    Encoded out;
    out.stop = stopOf([&] {
        out.bytes = GETSTMT("t.asm", kHere, mnemonic, op1, op2, 7, codePass ? &labels : nullptr,
                            codePass ? nullptr : &labels);
    });
    out.output = run.output();
    return out;
}

LabelTable tableOf(std::initializer_list<LabelEntry> entries)
{
    LabelTable table;
    for (const auto& entry : entries) table.append(entry);
    return table;
}

std::string message(std::string_view text) { return "\nT.ASM: "s + std::string(text) + " at line 7\n"; }

}  // namespace

TEST(Directives, BytesInBothPasses)
{
    struct Case {
        const char* mnemonic;
        OptText op1, op2;
        std::string code, label;  // the code pass's bytes, the label pass's
    };
    // DEFW writes the low byte first, so 1234 (0x04D2) gives D2 04. DEFS -1 gives 65535 zeros, and
    // ORG fills the gap up to its target. BIN reads its digits as binary, and any other digit
    // yields one zero byte. A string in the second operand comes out upper-cased, while one in the
    // first keeps its case.
    const Case cases[] = {
        {"DEFB", "65", {}, "A", "\0"s},
        {"defb", "1", "2,3", "\1\2\3"s, "\0\0\0"s},
        {"DEFB", "\"aB\"", {}, "aB", "aB"},
        {"DEFB", "1", "2,\"ab\"", "\1\2AB"s, "\0\0AB"s},
        {"DEFW", "1234", {}, "\xD2\x04", "\0\0"s},
        {"DEFW", "1", "2", "\1\0\2\0"s, "\0\0\0\0"s},
        {"DEFW", "0x1234", "-1,7", "\x34\x12\xFF\xFF\x07\x00"s, std::string(6, '\0')},
        {"DEFM", "\"Hi, There\"", {}, "Hi, There", "Hi, There"},
        {"DEFM", "\"\"", {}, "", ""},
        {"DEFP", "5", {}, "", ""},
        {"EQU", "0x10", {}, "", ""},
        {"Equ", "LATER", {}, "", ""},
        {"DEFS", "0", {}, "", ""},
        {"DEFS", "3", {}, "\0\0\0"s, "\0\0\0"s},
        {"defs", "2*2", {}, std::string(4, '\0'), std::string(4, '\0')},
        {"DEFS", "-1", {}, std::string(65535, '\0'), std::string(65535, '\0')},
        {"ORG", "32768", {}, "", ""},
        {"ORG", "32770", {}, "\0\0"s, "\0\0"s},
        {"org", "0x8000+3", {}, "\0\0\0"s, "\0\0\0"s},
        {"BIN", "1000001", {}, "A", "\0"s},
        {"BIN", "2", {}, "\0"s, "\0"s},
        {"BIN", "5", {}, "\0"s, "\0"s},
        {"bin", "101b", {}, "\5", "\0"s},
        {"BIN", "11111111", {}, "\xFF", "\0"s},
    };
    for (const auto& c : cases) {
        Encoded code = encode(true, c.mnemonic, c.op1, c.op2);
        Encoded label = encode(false, c.mnemonic, c.op1, c.op2);
        EXPECT_EQ(code.bytes, c.code) << c.mnemonic << " " << c.op1.value_or("");
        EXPECT_EQ(label.bytes, c.label) << c.mnemonic << " " << c.op1.value_or("");
        // Neither pass may write anything for a valid directive.
        EXPECT_EQ(code.output + label.output, "") << c.mnemonic << " " << c.op1.value_or("");
    }
}

TEST(Directives, WrongOperandsAreNotRecognizedInBothPasses)
{
    struct Case {
        const char* mnemonic;
        OptText op1, op2;
    };
    const Case cases[] = {
        {"DEFS", "10", "255"}, {"DEFB", {}, {}},    {"DEFB", " ", "1"},      {"DEFW", "\t", {}},
        {"DEFM", "\"a\"", "b"}, {"DEFM", {}, {}},  {"EQU", {}, {}},         {"EQU", "1", "2"},
        {"DEFP", "", {}},      {"DEFP", "1", "2"}, {"ORG", {}, {}},          {"ORG", "32768", "0"},
        {"BIN", {}, {}},       {"BIN", "1", "1"},  {"DEFS", {}, "1"},
    };
    // Every wrong shape is reported without ending the run and gives no bytes in either pass.
    // Empty and whitespace-only operands count as missing.
    for (const auto& c : cases)
        for (bool codePass : {false, true}) {
            Encoded out = encode(codePass, c.mnemonic, c.op1, c.op2);
            EXPECT_FALSE(out.bytes) << c.mnemonic << " " << c.op1.value_or("-");
            EXPECT_EQ(out.stop, Stop::None) << c.mnemonic;
            EXPECT_EQ(out.output, message("Statement not recognized")) << c.mnemonic << " " << c.op1.value_or("-");
        }
}

TEST(Directives, OrgBackwardsIsInvalidInBothPasses)
{
    // -1+32768 evaluates to 32767, one below kHere, so an expression target is checked just as a
    // number is.
    for (const char* target : {"32767", "0", "-1+32768"})
        for (bool codePass : {false, true}) {
            Encoded out = encode(codePass, "ORG", target);
            EXPECT_FALSE(out.bytes) << target;
            EXPECT_EQ(out.stop, Stop::None) << target;
            EXPECT_EQ(out.output, message("Invalid ORG")) << target;
        }
}

TEST(Directives, CountsUseTheLabelsSoFarAndTheParameters)
{
    // P is both a label (9) and, as p, a parameter (4); the parameter wins regardless of case, so
    // DEFS P gives 4 zeros. size+q is 3+1, and ORG next gives kHere+2 minus kHere, which is 2
    // zeros.
    const LabelTable labels = tableOf({{"Size", 3, 1}, {"Next", kHere + 2, 2}, {"P", 9, 3}});
    const LabelTable parameters = tableOf({{"p", 4, 5}, {"Q", 1, 6}});
    struct Case {
        const char* mnemonic;
        const char* op1;
        size_t zeros;
    };
    const Case cases[] = {{"DEFS", "SIZE", 3}, {"ORG", "next", 2}, {"DEFS", "P", 4}, {"DEFS", "size+q", 4}};
    for (const auto& c : cases)
        for (bool codePass : {false, true}) {
            Encoded out = encode(codePass, c.mnemonic, c.op1, std::nullopt, labels, parameters);
            EXPECT_EQ(out.bytes, std::string(c.zeros, '\0')) << c.op1 << " code pass " << codePass;
            EXPECT_EQ(out.output, "") << c.op1;
        }
}

TEST(Directives, LabelPassStopsOnlyAtDefsAndOrg)
{
    // A name not yet entered stops the label pass in a count, nowhere else.
    for (const char* mnemonic : {"DEFS", "ORG"}) {
        Encoded out = encode(false, mnemonic, "later");
        EXPECT_EQ(out.stop, Stop::Program) << mnemonic;
        EXPECT_EQ(out.output, message("Undefined label LATER")) << mnemonic;
    }
    for (const char* mnemonic : {"DEFB", "DEFW", "BIN"}) {
        Encoded label = encode(false, mnemonic, "LATER");
        EXPECT_EQ(label.stop, Stop::None) << mnemonic;
        EXPECT_EQ(label.output, "") << mnemonic;
    }
    Encoded code = encode(true, "DEFW", "LATER");
    EXPECT_EQ(code.stop, Stop::Program);
    EXPECT_EQ(code.output, message("Undefined label LATER"));

    // A count above 65535 stops the label pass as well.
    Encoded big = encode(false, "DEFS", "65536");
    EXPECT_EQ(big.stop, Stop::Program);
    EXPECT_EQ(big.output, message("Number too big"));
}

TEST(Directives, BinAboveAByteCountsOneByteThenStopsTheCodePass)
{
    // Nine ones make 511. The label pass still counts it as one byte, and only the code pass,
    // which reads the value, finds it too big.
    Encoded label = encode(false, "BIN", "111111111");
    EXPECT_EQ(label.bytes, "\0"s);
    Encoded code = encode(true, "BIN", "111111111");
    EXPECT_EQ(code.stop, Stop::Program);
    EXPECT_EQ(code.output, message("Number too big"));
}

TEST(Directives, StringAndListFaultsStopBothPasses)
{
    struct Case {
        const char* mnemonic;
        OptText op1, op2;
        const char* text;
    };
    const Case cases[] = {
        {"DEFB", "\"ab", {}, "Unterminated string"},
        {"DEFM", "\"ab", {}, "Unterminated string"},
        {"DEFB", "1", "2,", "Statement not recognized"},
    };
    // Unlike wrong operands, these faults end the run with Stop::Program in both passes.
    for (const auto& c : cases)
        for (bool codePass : {false, true}) {
            Encoded out = encode(codePass, c.mnemonic, c.op1, c.op2);
            EXPECT_EQ(out.stop, Stop::Program) << c.mnemonic << " " << c.text;
            EXPECT_EQ(out.output, message(c.text)) << c.mnemonic << " " << c.text;
        }
}
