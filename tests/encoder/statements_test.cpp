/*
 * Tests the statement dispatcher. The directive and instruction rule tables together must name
 * exactly the keyword list apart from END. Every no-operand instruction must encode in any letter
 * case in both passes. Any operand, unknown word or stray whitespace must give no bytes and a
 * not-recognized message that names the upper-cased file and the line.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "capture.h"
#include "keywords.h"
#include "rules.h"
#include "statements.h"

namespace {

const std::string kNotRecognized = "\nT.ASM: Statement not recognized at line 7\n";

// One statement in the label pass (no table, labels so far) or the code pass.
struct Encoded {
    std::optional<std::string> bytes;
    std::string output;
};
// The fresh table goes in the first label slot for the code pass and in the second for the label
// pass, so either pass sees no labels.
Encoded encode(bool codePass, std::string_view mnemonic, const OptText& op1 = std::nullopt,
               const OptText& op2 = std::nullopt)
{
    CapturedRun run;
    LabelTable labels;
    auto bytes = GETSTMT("t.asm", 0x8000, mnemonic, op1, op2, 7, codePass ? &labels : nullptr,
                         codePass ? nullptr : &labels);
    return {bytes, run.output()};
}

struct NoOperand {
    const char* keyword;
    const char* bytes;
};
const NoOperand NO_OPERAND[] = {
    {"NOP", "\x00"},      {"RLCA", "\x07"},     {"RRCA", "\x0F"},     {"RLA", "\x17"},      {"RRA", "\x1F"},
    {"DAA", "\x27"},      {"CPL", "\x2F"},      {"SCF", "\x37"},      {"CCF", "\x3F"},      {"HALT", "\x76"},
    {"EXX", "\xD9"},      {"DI", "\xF3"},       {"EI", "\xFB"},       {"NEG", "\xED\x44"},  {"RETN", "\xED\x45"},
    {"RETI", "\xED\x4D"}, {"IM0", "\xED\x46"},  {"IM1", "\xED\x56"},  {"IM2", "\xED\x5E"},  {"RRD", "\xED\x67"},
    {"RLD", "\xED\x6F"},  {"LDI", "\xED\xA0"},  {"CPI", "\xED\xA1"},  {"INI", "\xED\xA2"},  {"OUTI", "\xED\xA3"},
    {"LDD", "\xED\xA8"},  {"CPD", "\xED\xA9"},  {"IND", "\xED\xAA"},  {"OUTD", "\xED\xAB"}, {"LDIR", "\xED\xB0"},
    {"CPIR", "\xED\xB1"}, {"INIR", "\xED\xB2"}, {"OTIR", "\xED\xB3"}, {"LDDR", "\xED\xB8"}, {"CPDR", "\xED\xB9"},
    {"INDR", "\xED\xBA"}, {"OTDR", "\xED\xBB"},
};

// NOP's byte is zero, so the expected text cannot end at the first NUL.
std::string bytesOf(const NoOperand& c) { return c.bytes[0] == '\0' ? std::string(1, '\0') : std::string(c.bytes); }

// Lowers ASCII letters only, by adding 32 to A through Z.
std::string lower(std::string_view word)
{
    std::string text(word);
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return text;
}

}  // namespace

TEST(Dispatch, DispatchedWordsAndEndAreExactlyTheKeywords)
{
    std::multiset<std::string_view> dispatched;
    for (const auto& [keyword, block] : DIRECTIVERULES()) dispatched.insert(keyword);
    for (BlockTable (*rules)() : kInstructionRules)
        for (const auto& [keyword, block] : rules()) dispatched.insert(keyword);
    // In a multiset a keyword dispatched twice counts twice in the comparison below; END is
    // dispatched by no table and is added before comparing.
    EXPECT_EQ(dispatched.size(), 78u);
    EXPECT_EQ(dispatched.count("END"), 0u);
    dispatched.insert("END");
    EXPECT_EQ(dispatched, std::multiset<std::string_view>(kKeywords.begin(), kKeywords.end()));
}

TEST(Dispatch, NoOperandInstructionsInAnyCaseAndBothPasses)
{
    // Guards the table, so a dropped row cannot pass unnoticed.
    ASSERT_EQ(std::size(NO_OPERAND), 37u);
    for (const auto& c : NO_OPERAND) {
        std::string mixed = lower(c.keyword);
        // Builds a form such as Nop: the first letter upper case, the rest lower.
        mixed[0] = c.keyword[0];
        for (const std::string& word : {std::string(c.keyword), lower(c.keyword), mixed})
            for (bool codePass : {false, true}) {
                Encoded out = encode(codePass, word);
                EXPECT_EQ(out.bytes, bytesOf(c)) << word << " code pass " << codePass;
                EXPECT_EQ(out.output, "") << word;
            }
        // Present but blank operands are no operands.
        EXPECT_EQ(encode(true, c.keyword, "", " \t").bytes, bytesOf(c)) << c.keyword;
    }
}

TEST(Dispatch, NoOperandInstructionsRefuseAnyOperand)
{
    struct Case {
        OptText op1, op2;
    };
    // A number, a register, a second operand alone, a blank first operand with a second, and a
    // quoted text.
    const Case cases[] = {{"0", std::nullopt}, {"A", std::nullopt}, {std::nullopt, "A"}, {"", "0"}, {"\"a\"", std::nullopt}};
    for (const auto& c : NO_OPERAND)
        for (const auto& operands : cases)
            for (bool codePass : {false, true}) {
                Encoded out = encode(codePass, c.keyword, operands.op1, operands.op2);
                EXPECT_FALSE(out.bytes) << c.keyword;
                EXPECT_EQ(out.output, kNotRecognized) << c.keyword;
            }
}

TEST(Dispatch, WordsThatAreNoDispatchedKeywordAreNotRecognized)
{
    // END is a keyword that no table dispatches; trailing whitespace, or an operand inside the
    // word, is never trimmed off.
    for (const char* word : {"END", "end", "SLL", "DB", "LDX", "", "NOP ", "IM 1", "RET\t"})
        for (bool codePass : {false, true}) {
            Encoded out = encode(codePass, word);
            EXPECT_FALSE(out.bytes) << word;
            EXPECT_EQ(out.output, kNotRecognized) << word;
        }
}

TEST(Dispatch, MessageNamesTheFileUpperCasedAndTheLine)
{
    CapturedRun run;
    // Both label pointers are null; the message upper-cases the directory too and prints the line
    // unpadded.
    EXPECT_FALSE(GETSTMT("lib/Sub.asm", 0, "NOP", "1", std::nullopt, 12345, nullptr, nullptr));
    EXPECT_EQ(run.output(), "\nLIB/SUB.ASM: Statement not recognized at line 12345\n");
}
