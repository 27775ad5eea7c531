/*
 * Tests the scanner in several parts. GETTOKENS splits one line into label, mnemonic and two
 * operands, SCANLINES runs the CR LF line loop with a visitor, and NUMBERNOTATIONS rewrites number
 * prefixes and suffixes. REMOVECOMMENT is tested on its own. The helpers hold a CapturedRun across
 * each call so that messages can be compared. The tests also cover rejected lines, very long
 * inputs and random byte mixes.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "capture.h"
#include "keywords.h"
#include "messages.h"
#include "number_notations.h"
#include "scanner.h"

using namespace std::string_literals;

namespace {

// Shorthand for an absent optional field in the expected statements.
constexpr std::nullopt_t absent = std::nullopt;

// Absent parts print as "absent", so failures tell them apart from empty strings.
void printPart(const OptText& part, std::ostream* os)
{
    if (part) *os << testing::PrintToString(*part);
    else *os << "absent";
}

// A line as the loop hands it to GETTOKENS: trimmed, comment removed.
Statement tokens(const std::string& source, std::string& output)
{
    // The capture must exist before the call and be read before it goes out of scope.
    CapturedRun run;
    Statement statement;
    EXPECT_TRUE(GETTOKENS("t.asm", REMOVECOMMENT(TRIMLINE(source)), 1, statement)) << source;
    output = run.output();
    return statement;
}

struct Visit {
    int64_t line;
    Statement statement;
};

struct Scan {
    bool ok;
    std::vector<Visit> visits;
    std::string output;
};

// Runs the line loop; the visitor stops at a statement whose mnemonic is
// "END", as the passes do.
Scan scan(std::string_view text, std::string_view file = "src/Game.asm")
{
    CapturedRun run;
    Scan result;
    // The visitor records each statement; returning false for END stops the loop, and UPPERCASE
    // makes "end" stop it too.
    result.ok = SCANLINES(file, text, [&](int64_t line, const Statement& statement) {
        result.visits.push_back({line, statement});
        return UPPERCASE(statement.mnemonic) != "END";
    });
    result.output = run.output();
    return result;
}

}  // namespace

// Used by googletest to print a Statement in failure messages.
void PrintTo(const Statement& s, std::ostream* os)
{
    printPart(s.label, os);
    *os << " | " << testing::PrintToString(s.mnemonic) << " | ";
    printPart(s.operand1, os);
    *os << " | ";
    printPart(s.operand2, os);
}

TEST(Scanner, StatementsOfLines)
{
    struct Row {
        std::string line;
        Statement statement;
    };
    // Row by row: a lone word that isn't an instruction, as LOOP, becomes a label with DEFS 0, and
    // everything after the first operand's comma stays in operand2, as "2,3" shows.
    const Row rows[] = {
        {"START LD A,5", {"START", "LD", "A", "5"}},
        {"START: LD A,5", {"START:", "LD", "A", "5"}},
        {"ADD A, B", {absent, "ADD", "A", "B"}},
        {"JP  NZ , LOOP", {absent, "JP", "NZ", "LOOP"}},
        {"ld a,b", {absent, "ld", "a", "b"}},
        {"LD A,B ; load", {absent, "LD", "A", "B"}},
        {"NOP", {absent, "NOP", absent, absent}},
        {"LOOP", {"LOOP", "DEFS", "0", absent}},
        {"LOOP NOP", {"LOOP", "NOP", absent, absent}},
        {"RET NOP", {absent, "RET", "NOP", absent}},
        {"RET RET NZ", {"RET", "RET", "NZ", absent}},
        {"FINISH END", {"FINISH", "END", absent, absent}},
        {"EX AF,AF'", {absent, "EX", "AF", "AF'"}},
        {"DEFB 1,2,3", {absent, "DEFB", "1", "2,3"}},
        {"X DEFB 1,2,3,4", {"X", "DEFB", "1", "2,3,4"}},
        {"LD A,B,C", {absent, "LD", "A", "B,C"}},
        {"DEFB 0,\"a\"", {absent, "DEFB", "0", "\"a\""}},
        {"DEFB\"a\"", {absent, "DEFB", "\"a\"", absent}},
        {"TBL DEFB 1,\"a\"", {"TBL", "DEFB", "1", "\"a\""}},
        {"TBL DEFB 1 2,\"a\"", {"TBL", "DEFB", "1", "\"a\""}},
        {"TBL DEFB \"abc\",13,0", {"TBL", "DEFB", "\"abc\"", "13,0"}},
        {"DEFB \"a,b\",1,2", {absent, "DEFB", "\"a", "b\",1,2"}},
        {"MSG DEFM \"Hi, you\"", {"MSG", "DEFM", "\"Hi, you\"", absent}},
        {"DEFM \"a, b, c\"", {absent, "DEFM", "\"a, b, c\"", absent}},
        {"DEFMSG DEFM \"Hi\"", {absent, "DEFM", "\"Hi\"", absent}},
        {"DEFM \"a;b\"", {absent, "DEFM", "\"a;b\"", absent}},
        {"DEFM \"say \"hi\"\"", {absent, "DEFM", "\"say \"", absent}},
        {"DEFM \"a,b,c", {absent, "DEFM", "\"a,b,c\"", absent}},
        {"DEFM 65", {absent, "DEFM", "\"\"", absent}},
        {"DEFM", {absent, "DEFM", "\"\"", absent}},
        {"DEFB \"a b\",1,2", {"DEFB", "DEFM", "\"a b\"", absent}},
        {"LD (IX + 5),A", {"LD", "DEFM", "\"\"", absent}},
        {"LD A, B, C", {"LD", "DEFM", "\"\"", absent}},
        {"A B C D", {"A", "DEFM", "\"\"", absent}},
        {"LD A,\"", {absent, "LD", "A", "\""}},
        // beyond the fourth field nothing is kept
        {"L LD A B C", {"L", "LD", "A", "B"}},
        // the DEFM rewrite in any case: a lower-case mnemonic becomes "DEFM"
        {"defmsg defm \"Hi\" ; x", {absent, "DEFM", "\"Hi\"", absent}},
        {"DefmX \"a b\",1,2", {absent, "DEFM", "\"a b\"", absent}},
        // comments, blanks and odd bytes
        {"NOP\t; comment", {"NOP\t", "DEFS", "0", absent}},
        {"CP ';'", {absent, "CP", "'", absent}},
        {"LD A,B\r", {absent, "LD", "A", "B\r"}},
        {"LD \t,B", {absent, "LD", "\t", "B"}},
        {"\t  LD A,B  ", {absent, "LD", "A", "B"}},
        {"LD A,\x80\xff\0x"s, {absent, "LD", "A", "\x80\xff\0x"s}},
        {",NOP", {absent, "NOP", absent, absent}},
        // number notations in place
        {"DEFB $10,$20,$30", {absent, "DEFB", "0x10", "0x20,0x30"}},
        {"DEFB 10H,20H,30H", {absent, "DEFB", "0x10", "20H,30H"}},
        {"LD HL,(#4000)", {absent, "LD", "HL", "(0x4000)"}},
        {"X EQU 1010B", {"X", "EQU", "10", absent}},
        {"DEFB \"#1\"", {absent, "DEFB", "\"#1\"", absent}},
        {"DEFM \"$10\"", {absent, "DEFM", "\"$10\"", absent}},
    };
    // Each accepted line must also print nothing.
    for (const auto& row : rows) {
        std::string output;
        EXPECT_EQ(tokens(row.line, output), row.statement) << testing::PrintToString(row.line);
        EXPECT_EQ(output, "");
    }
}

TEST(Scanner, RejectedLinesWithTheirMessages)
{
    struct Row {
        std::string line;
        std::string_view message;
    };
    const Row rows[] = {
        {"DEFB 1,2,", msg::kNotRecognized},
        {"DEFB \"a\",", msg::kNotRecognized},
        {"DEFB \"a\",0", msg::kUnterminatedString},
        {"DEFM \"abc", msg::kUnterminatedString},
        {"DEFB '\"' ; x", msg::kUnterminatedString},
        {"A B C", msg::kNotRecognized},
        {"LABEL \"a\"", msg::kNotRecognized},
        {"\"abc\"", msg::kNotRecognized},
        {"LD\tA,B", msg::kNotRecognized},
        {"NOP ,", msg::kNotRecognized},
    };
    for (const auto& row : rows) {
        // three skipped lines before: empty, comment, blanks
        Scan result = scan("\r\n; only a comment\r\n \t \r\n" + row.line + "\r\nNOP");
        EXPECT_FALSE(result.ok) << row.line;
        EXPECT_TRUE(result.visits.empty()) << row.line;
        EXPECT_EQ(result.output, "\nSRC/GAME.ASM: "s + std::string(row.message) + " at line 4\n") << row.line;
    }
}

TEST(Scanner, RejectedLineStopsTheLoopAfterEarlierStatements)
{
    Scan result = scan("NOP\r\nNOP\r\nA B C\r\nNOP");
    EXPECT_FALSE(result.ok);
    ASSERT_EQ(result.visits.size(), 2u);
    EXPECT_EQ(result.visits[1].line, 2);
    EXPECT_EQ(result.output, "\nSRC/GAME.ASM: Statement not recognized at line 3\n");
}

TEST(Scanner, NumberNotations)
{
    struct Row {
        std::string_view written;
        std::string_view handedOn;
    };
    // For example, "1010B" is binary 1010, handed on as 10, and "EACH" is EAC with an H suffix,
    // handed on as 0xEAC.
    const Row rows[] = {
        {"#4000", "0x4000"}, {"&4000", "0x4000"}, {"$4000", "0x4000"}, {"(#4000)", "(0x4000)"},
        {"(&10)", "(0x10)"}, {"($10)", "(0x10)"}, {"#10+#20", "0x10+0x20"}, {"#10+$20", "0x10+$20"},
        {"&1+&2", "0x1+0x2"}, {"#", "0x"}, {"$", "0x"}, {"$20,$30", "0x20,0x30"}, {"20H,30H", "20H,30H"},
        {"4000H", "0x4000"}, {"0FFH", "0x0FF"}, {"1BH", "0x1B"}, {"101BH", "0x101B"}, {"EACH", "0xEAC"},
        {"CH", "0xC"}, {"1010B", "10"}, {"%1010", "10"}, {"0B", "0"}, {"#1B", "0x1B"}, {"0x1B", "0x1B"},
        {"4000h", "4000h"}, {"1010b", "1010b"}, {"0x1b", "0x1b"}, {"(4000H)", "(4000H)"},
        {"(IX+#10)", "(IX+#10)"}, {"10+#20", "10+#20"}, {"-5", "-5"}, {"H", "H"}, {"B", "B"}, {"%", "%"},
        {"%12", "%12"}, {"#10H", "0x10H"}, {"((#1))", "((#1))"}, {"%0", "0"},
        {"\"#1\"", "\"#1\""},
        // binary digits beyond 64 bits stay a number too big for every range test
        {std::string_view("%1111111111111111111111111111111111111111111111111111111111111111111111"),
         "9223372036854775807"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(NUMBERNOTATIONS(row.written), row.handedOn) << row.written;
        // Any text the rewrite changes must also be reported as having a notation.
        EXPECT_TRUE(row.written == row.handedOn || HASNUMBERNOTATION(row.written)) << row.written;
    }
    // None of these has a notation; "0x10" is already in the form handed on.
    for (std::string_view unchanged : {"A", "(HL)", "L00023+2", "\"ab\"", "0x10", " "})
        EXPECT_FALSE(HASNUMBERNOTATION(unchanged)) << unchanged;
}

TEST(Scanner, Comments)
{
    // Text from an unquoted semicolon on is dropped along with the one blank just before it, as
    // "NOP \t" shows. A double quote opens a string, so in "DEFB '\"' ; x" the semicolon stays
    // inside it, while a single quote does not quote.
    EXPECT_EQ(REMOVECOMMENT("LD A,B ; load"), "LD A,B");
    EXPECT_EQ(REMOVECOMMENT("NOP \t ;x"), "NOP \t");
    EXPECT_EQ(REMOVECOMMENT("DEFM \"a;b\" ; c"), "DEFM \"a;b\"");
    EXPECT_EQ(REMOVECOMMENT("DEFB '\"' ; x"), "DEFB '\"' ; x");
    EXPECT_EQ(REMOVECOMMENT("CP ';'"), "CP '");
    EXPECT_EQ(REMOVECOMMENT("; all"), "");
    EXPECT_EQ(REMOVECOMMENT("NOP  "), "NOP  ");
}

TEST(Scanner, LineLoop)
{
    // Only CR LF ends a line; a lone CR or LF belongs to its line.
    Scan lf = scan("NOP\nNOP\n");
    // The lone LFs stay in the one line, so the whole text ends up in the label.
    ASSERT_EQ(lf.visits.size(), 1u);
    EXPECT_EQ(lf.visits[0].statement, (Statement{"NOP\nNOP\n", "DEFS", "0", absent}));

    Scan cr = scan("LD A,B\r\r\nNOP\rX\r\n");
    ASSERT_EQ(cr.visits.size(), 2u);
    EXPECT_EQ(cr.visits[0].statement, (Statement{absent, "LD", "A", "B\r"}));
    EXPECT_EQ(cr.visits[1].statement, (Statement{"NOP\rX", "DEFS", "0", absent}));

    // Blank and comment lines are counted.
    Scan counted = scan("\r\n ; x\r\n\t\r\nORG 32768\r\n\r\nNOP ; y\r\n");
    ASSERT_EQ(counted.visits.size(), 2u);
    EXPECT_EQ(counted.visits[0].line, 4);
    EXPECT_EQ(counted.visits[1].line, 6);
    EXPECT_TRUE(counted.ok);
    EXPECT_EQ(counted.output, "");

    // Lines after a stop are not scanned.
    Scan stopped = scan("NOP\r\nX end\r\nA B C\r\nNOP");
    EXPECT_TRUE(stopped.ok);
    ASSERT_EQ(stopped.visits.size(), 2u);
    EXPECT_EQ(stopped.visits[1].line, 2);
    EXPECT_EQ(stopped.output, "");

    // Empty inputs, blank lines and a comment-only text all succeed with no visits.
    for (std::string_view nothing : {"", "\r\n\r\n", " ;only\r\n\t"}) {
        Scan empty = scan(nothing);
        EXPECT_TRUE(empty.ok);
        EXPECT_TRUE(empty.visits.empty());
    }
}

// Long lines and many lines are scanned in time linear in their size.
TEST(Scanner, LongLinesAndManyLines)
{
    // This builds about 1 MiB of ",#1"; substr(7) skips "DEFB 0," and every # must come back as
    // 0x.
    std::string list = "DEFB 0";
    while (list.size() < (1u << 20)) list += ",#1";
    Scan longList = scan(list);
    ASSERT_EQ(longList.visits.size(), 1u);
    EXPECT_EQ(longList.visits[0].statement.operand2, REPLACEALL(list.substr(7), "#", "0x"));

    std::string text(1u << 20, 'a');
    // Each fourth position from 1 holds " ;", so semicolons inside the quotes must not start a
    // comment.
    for (size_t i = 1; i < text.size(); i += 4) text[i] = ' ', text[i + 1] = ';';
    Scan longString = scan("DEFM \"" + text + "\" ; c");
    ASSERT_EQ(longString.visits.size(), 1u);
    EXPECT_EQ(longString.visits[0].statement.operand1, "\"" + text + "\"");

    std::string words(1u << 20, ' ');
    // "A A A ..." collapses as the "A B C D" row does.
    for (size_t i = 0; i < words.size(); i += 2) words[i] = 'A';
    Scan manyWords = scan(words);
    ASSERT_EQ(manyWords.visits.size(), 1u);
    EXPECT_EQ(manyWords.visits[0].statement, (Statement{"A", "DEFM", "\"\"", absent}));

    EXPECT_TRUE(scan(std::string(1u << 20, ';')).visits.empty());

    std::string many;
    for (int i = 0; i < 200000; ++i) {
        many += 'L';
        many += std::to_string(i);
        many += " LD A,(IX+5) ; c\r\n";
    }
    CapturedRun run;
    int64_t visits = 0, lastLine = 0;
    EXPECT_TRUE(SCANLINES("f", many, [&](int64_t line, const Statement&) {
        ++visits;
        lastLine = line;
        return true;
    }));
    EXPECT_EQ(visits, 200000);
    EXPECT_EQ(lastLine, 200000);
}

// Random lines of tricky bytes give a well-formed statement or one of the two
// messages, never anything else.
TEST(Scanner, RandomLinesGiveAStatementOrAMessage)
{
    // Quotes, commas and blanks appear more than once to weight them; "\0"s keeps the NUL byte.
    const std::vector<std::string> pieces = {
        "LD", "defm", "DEFB", "END", "NOP", "A", "(IX+", ")", "\"", "\"", ",", ",", ";", " ", " ", "  ", "\t", "\r",
        "\n", "\r\n", "\0"s, "\x80", "\xff", "#", "$", "&", "%", "(", "10", "1010B", "FFH", "h", "'", ":", "x"};
    const std::string notRecognized = "\nT.ASM: "s + std::string(msg::kNotRecognized) + " at line ";
    const std::string unterminated = "\nT.ASM: "s + std::string(msg::kUnterminatedString) + " at line ";
    // The fixed seed makes each run draw the same lines.
    std::mt19937 random(20240601);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        // Each text joins 0 to 11 pieces.
        for (size_t n = random() % 12; n > 0; --n) text += pieces[random() % pieces.size()];
        Scan result = scan(text, "t.asm");
        for (const Visit& visit : result.visits) {
            const Statement& s = visit.statement;
            // Every visited statement must have an opcode mnemonic and non-empty present parts,
            // operand2 only with operand1, and a label without spaces.
            EXPECT_TRUE(ISOPCODE(s.mnemonic)) << testing::PrintToString(text);
            for (const OptText* part : {&s.label, &s.operand1, &s.operand2})
                EXPECT_TRUE(!*part || !(*part)->empty()) << testing::PrintToString(text);
            EXPECT_TRUE(s.operand1 || !s.operand2) << testing::PrintToString(text);
            EXPECT_FALSE(s.label && CONTAINS(*s.label, " ")) << testing::PrintToString(text);
        }
        if (result.ok) {
            EXPECT_EQ(result.output, "") << testing::PrintToString(text);
            continue;
        }
        const std::string& out = result.output;
        // A failure prints exactly one message line: one of the two prefixes, with only its
        // leading and trailing newline.
        bool message = out.starts_with(notRecognized) || out.starts_with(unterminated);
        EXPECT_TRUE(message && out.ends_with("\n") && out.find('\n', 1) == out.size() - 1)
            << testing::PrintToString(text) << " gave " << testing::PrintToString(out);
    }
}
