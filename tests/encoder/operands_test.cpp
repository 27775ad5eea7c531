/*
 * Checks the operand encoders that turn an operand text into bytes: byte and word values,
 * displacements, ports, relative jumps, strings and comma lists. Each encoder takes a file name,
 * the text, a label table and a line. A null table asks only for the length, so values come out as
 * zeros while strings and some range checks still apply. outcome runs one call in a captured run
 * and reduces it to a single text, which check compares with each case's expected string.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "capture.h"
#include "operands.h"
#include "statement_run.h"

namespace {

using Entries = std::vector<std::pair<std::string, int64_t>>;

// Bytes as upper-case hex pairs joined by spaces.
std::string hex(const std::string& bytes)
{
    std::string text;
    for (unsigned char byte : bytes) {
        // The buffer holds two hex digits plus the terminator, so sizeof pair leaves room for
        // snprintf.
        char pair[4];
        std::snprintf(pair, sizeof pair, "%02X", byte);
        if (!text.empty()) text += ' ';
        text += pair;
    }
    return text;
}

// What a call gives, as one text: its bytes in hex, or the exact output of
// the run it ended ("fatal" first for the fatal error).
std::string outcome(const std::function<std::string()>& call, const Entries& parameters = {})
{
    CapturedRun run;
    RUN().parameters = labelsOf(parameters);
    std::string bytes;
    Stop stop = stopOf([&] { bytes = call(); });
    // Output written by a call that did not stop is marked with the word output, so it is never
    // taken for bytes.
    if (stop == Stop::None) return run.output().empty() ? hex(bytes) : "output " + run.output();
    return (stop == Stop::Fatal ? "fatal" : "") + run.output();
}

std::string stop(const std::string& text) { return "\nPROG.ASM: " + text + " at line 12\n"; }
// A fatal stop reports the expression it could not read.
std::string fatal(const std::string& text) { return "fatal" + stop("Invalid expression " + text); }

struct Case {
    std::string text;
    std::string expected;
};

using Encoder = std::string (*)(std::string_view, std::string_view, const LabelTable*, int64_t);

// Every case runs with the same table and parameters.
void check(Encoder encoder, const LabelTable* table, const std::vector<Case>& cases, const Entries& parameters = {})
{
    for (const auto& c : cases)
        EXPECT_EQ(outcome([&] { return encoder("prog.asm", c.text, table, 12); }, parameters), c.expected) << c.text;
}

// A1 is a prefix of A10, and F and X also appear inside hex literals, so these names test
// whole-name replacement.
const Entries kLabels = {{"LBL", 100}, {"A1", 5}, {"A10", 7}, {"F", 3}, {"X", 5}};

}  // namespace

TEST(Operands, ByteOperand)
{
    LabelTable table = labelsOf(kLabels);
    // A literal over 255 is Number too big, while a computed one is Label value too big with its
    // value. A negative value has 256 added once, so -1 gives FF and -257 stays -1, which is too
    // big. Fractions stay for the range test and are dropped on output: -5/2 is 253.5, giving FD,
    // while -1/2 is 255.5 and too big. 29/100*100 comes out just below 29, giving 1C.
    check(OP8, &table,
          {
              {"255", "FF"}, {"256", stop("Number too big")}, {"0X1F", "1F"}, {"0FH", "0F"}, {"1111B", "0F"},
              {"%1111", "0F"}, {"", "00"}, {"0X" + std::string(40, 'F'), stop("Number too big")},
              // Wrap and range test on the value with its fraction; what stays negative is too big.
              {"-1", "FF"}, {"-256", "00"}, {"-257", stop("Label value too big -257 = -1")},
              {"-300", stop("Label value too big -300 = -44")}, {"255+1", stop("Label value too big 255+1 = 256")},
              {"(300)", stop("Label value too big 300 = 300")}, {"-5/2", "FD"},
              {"-1/2", stop("Label value too big -1/2 = 255.50")}, {"7/2", "03"}, {"29/100*100", "1C"},
              {"(5)", "05"},
              // Label expressions, with whole names replaced.
              {"LBL+300", stop("Label value too big LBL+300 = 400")}, {"(LBL+1)", "65"}, {"LBL+LBL", "C8"},
              {"A1+A10", "0C"}, {"A10+A1", "0C"}, {"0X1F+F", "22"}, {"0X10+X", "15"}, {"lbl", "64"},
              {"LOOP", stop("Undefined label LOOP")}, {"1+loop", stop("Undefined label LOOP")},
              {"A1+A11", stop("Undefined label A11")}, {"LBL*(2+3)", stop("Undefined label (2")},
              {"1.5", stop("Undefined label 1.5")}, {"5,6", fatal("5,6")}, {"LBL/0", fatal("100/0")},
              {"0**-1", fatal("0**-1")},
              // Strings give their bytes.
              {"\"ab\"", "61 62"}, {"\"a\"", "61"}, {"\"\"", ""}, {"\"abc", stop("Unterminated string")},
          });
}

TEST(Operands, ByteOperandLengthOnly)
{
    // Without a table every value is 00, even undefined names, numbers over 255 and unreadable
    // lists. Strings still give their bytes, and an unterminated one still stops.
    check(OP8, nullptr,
          {{"LBL", "00"}, {"256", "00"}, {"5,6", "00"}, {"\"ab\"", "61 62"}, {"\"ab", stop("Unterminated string")}});
}

TEST(Operands, ByteOperandSearchesTheLabelTableOnly)
{
    LabelTable table = labelsOf(kLabels);
    // Parameters X=9 and Q=1 are set, but Q stays undefined and X reads the label value 5.
    check(OP8, &table, {{"Q", stop("Undefined label Q")}, {"X", "05"}}, {{"Q", 1}, {"X", 9}});
}

TEST(Operands, WordOperand)
{
    LabelTable table = labelsOf({{"LBL", 100}, {"A1", 5}, {"A10", 7}, {"X", 9}});
    // -65537 gains 65536 once and stays -1, which is too big. 1203/4 is 300.75, written as 300 (2C
    // 01). Both doubled parentheses are stripped in the message, and a string is looked up as an
    // upper-cased name.
    check(OP16, &table,
          {
              {"65535", "FF FF"}, {"65536", stop("Number too big")}, {"0X10000", stop("Number too big")},
              {"(1234)", "D2 04"}, {"(4000H)", "00 40"}, {"0", "00 00"},
              {"-1", "FF FF"}, {"-65536", "00 00"}, {"-65537", stop("Label value too big -65537 = -1")},
              {"-70000", stop("Label value too big -70000 = -4464")}, {"-5/2", "FD FF"}, {"1203/4", "2C 01"},
              {"65535+1", stop("Label value too big 65535+1 = 65536")},
              {"((5000+70000))", stop("Label value too big 5000+70000 = 75000")},
              {"LBL+300", "90 01"}, {"(LBL)", "64 00"}, {"A1+A10", "0C 00"},
              // A parameter wins over a label of the same name.
              {"X", "01 00"}, {"x+LBL", "65 00"}, {"P", "34 12"},
              {"LOOP", stop("Undefined label LOOP")}, {"\"ab\"", stop("Undefined label \"AB\"")},
              {"2**16", stop("Label value too big 2**16 = 65536.00")}, {"1+", fatal("1+")},
          },
          {{"X", 1}, {"P", 0x1234}});
}

// With a parenthesis in the text the names go in one after another, each at
// every whole occurrence that the ones before left; a parenthesis borders a
// name, so a name is also replaced inside a word such as "(A1". Replacing
// each word in place would give other values here (1A, 09, 06).
TEST(Operands, ParenthesesReplaceNameAfterName)
{
    // (LBL) is itself a table name with value 50, so ((LBL)) gives 32.
    LabelTable table = labelsOf({{"LBL", 100}, {"A1", 5}, {"A10", 7}, {"(A1", 1}, {"A1)", 3}, {"A1))", 4},
                                {"(LBL)", 50}});
    check(OP8, &table,
          {
              {"(LBL+1)", "65"},
              {"(A1+A10)", "0C"},
              {"((LBL))", "32"},
              {"A1*(A1+A10*A1)", "C8"},
              {"(A1*(A1*(A1+A1)))", "FA"},
              {"A1+(A1", fatal("5+(5")},
              // Looked up although A10 took its text away.
              {"A10*(A10)", stop("Undefined label (A10)")},
          });
    check(OP16, &table, {{"(A1*(A1+A10*A1))", "C8 00"}, {"A1*(A1+A10*A1)", "C8 00"}});
}

TEST(Operands, WordOperandLengthOnly)
{
    // Without a table every word is 00 00, strings and unreadable lists included.
    check(OP16, nullptr, {{"LBL", "00 00"}, {"65536", "00 00"}, {"\"ab\"", "00 00"}, {"5,6", "00 00"}});
}

TEST(Operands, WordOfAValueAndBack)
{
    // WORDOF writes the low byte first and drops the fraction. 300.75 gives 300 (0x012C), -70000
    // wraps to 61072 (0xEE90), and -1e300 gives zeros. GETVAL16 reads two bytes back low byte
    // first.
    EXPECT_EQ(hex(WORDOF(Number::Integer(32768))), "00 80");
    EXPECT_EQ(hex(WORDOF(Number::Real(300.75))), "2C 01");
    EXPECT_EQ(hex(WORDOF(Number::Integer(-70000))), "90 EE");
    EXPECT_EQ(hex(WORDOF(Number::Real(-1e300))), "00 00");
    EXPECT_EQ(GETVAL16(std::string("\xFF\xFF", 2)), 65535);
    EXPECT_EQ(GETVAL16(std::string("\x00\x80", 2)), 32768);
    EXPECT_EQ(GETVAL16(std::string(2, '\0')), 0);
    LabelTable table;
    CapturedRun run;
    // -5 comes back as 65531, its 16-bit wrap.
    EXPECT_EQ(GETVAL16(OP16("prog.asm", "-5", &table, 12)), 65531);
}

TEST(Operands, Displacement)
{
    LabelTable table = labelsOf({{"LBL", 200}, {"L5", 5}, {"TAB", 0x12}});
    // A displacement is signed, from -128 to 127, and a negative one is stored as its low byte, so
    // IY-5 gives FB. The range is checked on the value, so 0X80 and a label of 200 fail just as
    // 128 does.
    check(OPDSP, &table,
          {
              {"(IX)", "00"}, {"(IX+5)", "05"}, {"(IY-5)", "FB"}, {"(IX+127)", "7F"}, {"(IX-128)", "80"},
              {"(IX+128)", stop("Displacement out of range")}, {"(IX-129)", stop("Displacement out of range")},
              // The value itself must fit, whatever its notation.
              {"(IX+0X80)", stop("Displacement out of range")}, {"(IX0X80)", stop("Displacement out of range")},
              {"(IX+LBL)", stop("Displacement out of range")}, {"(IX-LBL)", stop("Displacement out of range")},
              {"(IX+0X7F)", "7F"}, {"(IX-L5)", "FB"}, {"(IY+L5*2)", "0A"}, {"(IXTAB)", "12"},
              {"(IX+LOOP)", stop("Undefined label LOOP")},
              {"(IX-1/2)", stop("Label value too big -1/2 = 255.50")},
          });
}

TEST(Operands, DisplacementLengthOnly)
{
    // Without a table a plain decimal displacement is still range-checked, while a hex or label
    // one gives 00.
    check(OPDSP, nullptr,
          {
              {"(IX+128)", stop("Displacement out of range")}, {"(IX-129)", stop("Displacement out of range")},
              {"(IX+0X80)", "00"}, {"(IX+LBL)", "00"}, {"(IX+5)", "00"},
          });
}

TEST(Operands, Port)
{
    LabelTable table = labelsOf({{"PORT", 0xFE}});
    check(OPPRT, &table, {{"(254)", "FE"}, {"(0XFE)", "FE"}, {"(PORT)", "FE"}, {"(256)", stop("Number too big")}});
    // A null table gives 00 whatever the port.
    check(OPPRT, nullptr, {{"(PORT)", "00"}, {"(256)", "00"}});
}

TEST(Operands, RelativeJump)
{
    LabelTable table = labelsOf({{"T8010", 0x8010}, {"SELF", 0x8000}, {"T8081", 0x8081}, {"T7F82", 0x7F82},
                                {"T8082", 0x8082}, {"T7F81", 0x7F81}, {"LOOP", 0x8084}, {"FAR", INT64_MIN}});
    // Statements stand at 0x8000 unless another address is given.
    auto jump = [&](const std::string& text, const LabelTable* labels, int64_t address = 0x8000) {
        return outcome([&] { return OPJRL("prog.asm", address, text, labels, 12); });
    };
    // The offset counts from two bytes past the statement. T8010 gives 0x8010-0x8002 = 14 (0E),
    // and SELF gives -2 (FE). With a range of -128 to 127, T8082 at 128 and T7F81 at -129 stop.
    const Case cases[] = {
        {"T8010", "0E"}, {"t8010", "0E"}, {"SELF", "FE"}, {"T8081", "7F"}, {"T7F82", "80"},
        {"T8082", stop("Jump out of range T8082 = 128")}, {"T7F81", stop("Jump out of range T7F81 = -129")},
        {"loop", stop("Jump out of range LOOP = 130")},
        // A number is the jump byte itself; anything else must be one name.
        {"5", "05"}, {"0X10", "10"}, {"256", stop("Number too big")}, {"-2", stop("Undefined label -2")},
        {"T8010+2", stop("Undefined label T8010+2")},
    };
    for (const auto& c : cases) EXPECT_EQ(jump(c.text, &table), c.expected) << c.text;
    // The distance from INT64_MAX back to INT64_MIN lies beyond 64 bits, so it is reported as a
    // real.
    EXPECT_EQ(jump("FAR", &table, INT64_MAX), stop("Jump out of range FAR = -18446744073709551616.00"));
    // Without a table any name or number gives 00.
    EXPECT_EQ(jump("UNDEFINED", nullptr), "00");
    EXPECT_EQ(jump("256", nullptr), "00");
}

TEST(Operands, String)
{
    // The quotes are stripped and the letters keep their case. Text after the closing quote counts
    // as unterminated.
    auto string = [](const std::string& text) { return outcome([&] { return OPSTR("prog.asm", text, 12); }); };
    EXPECT_EQ(string("\"Hi\""), "48 69");
    EXPECT_EQ(string("\"hI, x\""), "68 49 2C 20 78");
    EXPECT_EQ(string("\"\""), "");
    EXPECT_EQ(string("\""), "");
    EXPECT_EQ(string("\"abc"), stop("Unterminated string"));
    EXPECT_EQ(string("\"a\"b"), stop("Unterminated string"));
}

TEST(Operands, Lists)
{
    LabelTable table = labelsOf({{"LBL", 100}});
    // Empty items between commas are skipped, but a byte list with a trailing comma is not
    // recognized.
    check(OP8LIST, &table,
          {
              {"2,3", "02 03"}, {"2,,3", "02 03"}, {"2,", stop("Statement not recognized")},
              {"\"abc\",13,0", "61 62 63 0D 00"}, {"1,LBL", "01 64"}, {"1,256", stop("Number too big")},
              {"\"a b\"", stop("Unterminated string")},
          });
    // Without a table, numbers in a byte list become 00 while string bytes stay.
    check(OP8LIST, nullptr,
          {{"\"abc\",13,0", "61 62 63 00 00"}, {"2,", stop("Statement not recognized")},
           {"\"abc", stop("Unterminated string")}});
    // A word list accepts a trailing comma and writes each word low byte first.
    check(OP16LIST, &table, {{"2,3", "02 00 03 00"}, {"2,", "02 00"}, {"LBL,,0X1234", "64 00 34 12"}});
    check(OP16LIST, nullptr, {{"2,3", "00 00 00 00"}, {"LBL,UNDEFINED", "00 00 00 00"}});
}
