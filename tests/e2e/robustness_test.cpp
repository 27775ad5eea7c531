// Inputs at the edges, run through the built binary: huge lines and files,
// deep and circular library chains, odd bytes in names, values beyond every
// range, NUL bytes in strings and an image path that is a directory. Each
// run ends with its exact message and exit code, and a failed run leaves
// no image and starts no opener.
#include <gtest/gtest.h>

#include <filesystem>

#include "sandbox.h"
#include "tape_code.h"

namespace {

const std::string kHead = echoed("prog.asm");

struct Outcome {
    std::string output;
    int exitCode;
    std::string code;  // the image's code; compared only after a success
};

// Runs prog.asm of these lines (and further files) and checks the outcome:
// a success leaves an image with exactly that code and opens it once, a
// failure leaves no image and opens nothing.
void expectRun(const std::vector<std::string>& lines, const Outcome& want,
               const std::vector<std::pair<std::string, std::string>>& files = {},
               const std::vector<std::string>& args = {"prog"})
{
    Sandbox box;
    box.write("prog.asm", crlf(lines));
    for (const auto& [name, bytes] : files) box.write(name, bytes);
    RunResult r = box.run(args);
    EXPECT_EQ(r.output, want.output);
    EXPECT_EQ(r.exitCode, want.exitCode);
    bool success = want.exitCode != 1 && args.size() == 1 && want.output == kHead;
    if (success) {
        EXPECT_EQ(toHex(codeOfTape(box.read("prog.TAP"))), toHex(want.code));
        EXPECT_EQ(box.openerCalls().size(), 1u);
    } else {
        EXPECT_FALSE(box.exists("prog.TAP"));
        EXPECT_TRUE(box.openerCalls().empty());
    }
}

std::string message(const std::string& text) { return "\n" + text + "\n"; }

std::string at(const std::string& text, int line) { return message("PROG.ASM: " + text + " at line " + std::to_string(line)); }

}  // namespace

TEST(Robustness, LinesOfOneMegabyte)
{
    const size_t mega = 1 << 20;
    const std::string name = "N" + repeat("x", mega);
    expectRun({"        ORG 32768", "; " + repeat("c", mega), "        RET"}, {kHead, 0, hexBytes("C9")});
    expectRun({"        ORG 32768", name, "        DEFW " + name}, {kHead, 0, hexBytes("00 80")});
    expectRun({"        ORG 32768", "        LD HL," + repeat("1-1+", mega / 4) + "0"}, {kHead, 0, hexBytes("21 00 00")});
    const std::string nested = repeat("(", mega / 2) + "0" + repeat(")", mega / 2);
    expectRun({"        ORG " + nested}, {kHead + at("Invalid expression " + nested, 1), 1, ""});
    expectRun({"        ORG 0", "        DEFM \"" + repeat("m", mega) + "\""},
              {kHead + message("Code too big: 1048576 bytes"), 1, ""});
}

TEST(Robustness, AHundredThousandLines)
{
    // 20,000 loops of five lines: a label on NOP, DJNZ back to it, and a
    // comment, a blank line and a comment line: 60,000 bytes in all.
    std::vector<std::string> lines{"        ORG 0"};
    std::string code;
    for (int i = 0; i < 20000; ++i) {
        std::string label = "L" + std::to_string(100000 + i);
        lines.push_back(label + " NOP");
        lines.push_back("        DJNZ " + label + " ; back");
        lines.push_back("");
        lines.push_back("; loop " + std::to_string(i));
        lines.push_back("        ");
        code += hexBytes("00 10 FD");
    }
    ASSERT_EQ(lines.size(), 100001u);
    expectRun(lines, {kHead, 0, code});
}

TEST(Robustness, CodePastTheImageLimit)
{
    expectRun({"        ORG 0", "        DEFS 65533"}, {kHead, 0, std::string(65533, '\0')});
    expectRun({"        ORG 0", "        DEFS 65533", "        NOP"}, {kHead + message("Code too big: 65534 bytes"), 1, ""});
    std::vector<std::string> lines{"        ORG 0"};
    for (int i = 0; i < 1000; ++i) lines.push_back("        DEFS 65535");
    expectRun(lines, {kHead + message("Code too big: 65535000 bytes"), 1, ""});
}

TEST(Robustness, ALibraryChainAThousandDeep)
{
    // Each library jumps to the next; the last one returns. They lie one
    // after the other behind the main file's three bytes.
    std::vector<std::pair<std::string, std::string>> files;
    std::string code = hexBytes("C3") + word(32771);
    for (int i = 1; i <= 1000; ++i) {
        std::string next = "C" + std::to_string(1000 + i + 1);
        std::string text = i < 1000 ? crlf({"        JP " + next}) : crlf({"        RET"});
        files.emplace_back("LIB/C" + std::to_string(1000 + i) + ".ASM", text);
        code += i < 1000 ? hexBytes("C3") + word(32771 + 3 * i) : hexBytes("C9");
    }
    expectRun({"        ORG 32768", "        JP C1001"}, {kHead, 0, code}, files);
}

TEST(Robustness, LibrariesThatNameEachOtherAndThemselves)
{
    // main at 32768 (4 bytes), ALPHA at 32772 (4 bytes), BETA at 32776.
    expectRun({"        ORG 32768", "        CALL ALPHA", "        RET"},
              {kHead, 0,
               hexBytes("CD") + word(32772) + hexBytes("C9") + hexBytes("CD") + word(32776) + hexBytes("C9") +
                   hexBytes("CD") + word(32772) + hexBytes("CD") + word(32776) + hexBytes("C9")},
              {{"LIB/ALPHA.ASM", crlf({"        CALL BETA", "        RET"})},
               {"LIB/BETA.ASM", crlf({"        CALL ALPHA", "        CALL BETA", "        RET"})}});
}

TEST(Robustness, NamesWithNulAndFFBytes)
{
    const std::string odd = std::string("N") + '\0' + '\xFF';
    expectRun({"        ORG 32768", odd + " NOP", "        JP " + odd}, {kHead, 0, hexBytes("00 C3 00 80")});
    // A library whose name holds 0xFF is found; a name with a NUL names no file.
    expectRun({"        ORG 32768", "        CALL \xFFLIB"}, {kHead, 0, hexBytes("CD 03 80 C9")},
              {{"LIB/\xFFLIB.ASM", crlf({"        RET"})}});
    expectRun({"        ORG 32768", "        CALL " + odd}, {kHead + at("Undefined label " + odd, 2), 1, ""},
              {{"LIB/N", crlf({"        RET"})}});
}

TEST(Robustness, CodePastTheEndOfMemory)
{
    expectRun({"        ORG 65535", "        NOP", "        NOP"}, {kHead, 0, hexBytes("00 00")});
    expectRun({"        ORG 65535", "        LD A,5", "X       NOP", "        JR X"}, {kHead, 0, hexBytes("3E 05 00 18 FD")});
    expectRun({"        ORG 65535", "        LD HL,1234", "X       NOP", "        JP X"},
              {kHead + at("Label value too big X = 65538", 4), 1, ""});
    expectRun({"        ORG 65535", "        DEFS 65535", "X       NOP", "        JP X"},
              {kHead + "\n***** = X", 1, ""}, {}, {"prog", "/l"});
}

TEST(Robustness, NulBytesInStrings)
{
    // A quoted item later in a list is upper-cased with its operand.
    const std::string nul(1, '\0');
    expectRun({"        ORG 32768", "        DEFM \"a" + nul + "b\"", "        DEFB \"" + nul + "\",0,\"x" + nul + "\"",
               "        LD A,\"" + nul + "\" ; a comment with " + nul, "        CP \"" + nul + "\"", "        END",
               nul + " after the end"},
              {kHead, 0, hexBytes("61 00 62 00 00 58 00 3E 00 FE 00")});
}

TEST(Robustness, AnImagePathThatIsADirectory)
{
    Sandbox box;
    box.write("prog.asm", crlf({"        ORG 32768", "        RET"}));
    std::filesystem::create_directory(box.dir() / "prog.TAP");
    RunResult r = box.run({"prog"});
    EXPECT_EQ(r.output, kHead + message("Cannot write file: prog.TAP"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(box.openerCalls().empty());
}

TEST(Robustness, ValuesBeyondEveryRangeInEveryEncoder)
{
    const std::string huge = "10**400", pole = "0**-1", over = "9223372036854775807+1", under = "-9223372036854775808*2";
    const std::string digits = "1234567890123456789012345678901234567890";
    // 2**63 as a real; -2**64 after the byte wrap (256 is below its
    // precision) and after the word wrap.
    const std::string overValue = " = 9223372036854775808.00", underByte = " = -18446744073709551616.00",
                      underWord = " = -18446744073709486080.00";
    const std::string tooBig = "Label value too big ", invalid = "Invalid expression ";
    struct Case {
        std::string statement;  // % stands for the value
        std::string huge, pole, over, under, digits;  // the message for each value
    };
    const Case cases[] = {
        {"LD A,%", invalid + huge, invalid + pole, tooBig + over + overValue, tooBig + under + underByte,
         "Number too big"},
        {"LD HL,%", invalid + huge, invalid + pole, tooBig + over + overValue, tooBig + under + underWord,
         "Number too big"},
        {"LD A,(IX+%)", invalid + "+" + huge, invalid + "+" + pole, "Displacement out of range",
         "Displacement out of range", "Displacement out of range"},
        {"JR %", "Undefined label " + huge, "Undefined label " + pole, "Undefined label " + over,
         "Undefined label " + under, "Number too big"},
        {"IN A,(%)", invalid + huge, invalid + pole, tooBig + over + overValue, tooBig + under + underByte,
         "Number too big"},
        {"DEFB 0,%", invalid + huge, invalid + pole, tooBig + over + overValue, tooBig + under + underByte,
         "Number too big"},
        {"DEFW 0,%", invalid + huge, invalid + pole, tooBig + over + overValue, tooBig + under + underWord,
         "Number too big"},
        {"X EQU %", invalid + huge, invalid + pole, tooBig + over + overValue, tooBig + under + underWord,
         "Number too big"},
        {"DEFS %", invalid + huge, invalid + pole, tooBig + over + overValue, tooBig + under + underWord,
         "Number too big"},
    };
    for (const auto& c : cases) {
        const std::pair<std::string, std::string> values[] = {
            {huge, c.huge}, {pole, c.pole}, {over, c.over}, {under, c.under}, {digits, c.digits}};
        for (const auto& [value, text] : values) {
            std::string statement = c.statement;
            statement.replace(statement.find('%'), 1, value);
            SCOPED_TRACE(statement);
            expectRun({"        ORG 32768", "        " + statement}, {kHead + at(text, 2), 1, ""});
        }
    }
    // The load address: read before the label pass, which then meets the
    // same operand as the first ORG.
    const std::pair<std::string, std::string> origins[] = {
        {huge, invalid + huge}, {pole, invalid + pole}, {over, "Invalid ORG"},
        {under, tooBig + under + underWord}, {digits, "Invalid ORG"}};
    for (const auto& [value, text] : origins) {
        SCOPED_TRACE(value);
        expectRun({"        ORG " + value}, {kHead + at(text, 1), 1, ""});
    }
    expectRun({"        ORG 0", "        BIN " + std::string(40, '1')}, {kHead + at("Number too big", 2), 1, ""});
}
