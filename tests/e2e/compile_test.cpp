// Compiling a program with its libraries: unused labels, library inclusion
// from LIB/, the depth-first layout and the order of messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "sandbox.h"
#include "tape.h"
#include "tape_code.h"

namespace {

struct Program {
    std::vector<std::string> main;
    std::map<std::string, std::vector<std::string>> libraries;  // by file name below LIB/
};

// Writes each list with crlf, puts libraries below LIB/, and runs with the name without its
// extension; the echo and the image use prog.asm and prog.TAP.
RunResult compile(Sandbox& box, const Program& program)
{
    box.write("prog.asm", crlf(program.main));
    for (const auto& [name, lines] : program.libraries) box.write("LIB/" + name, crlf(lines));
    return box.run({"prog"});
}

}  // namespace

TEST(Compile, UnusedLabelsAreWarnedInOrderAndTheImageIsStillWritten)
{
    Sandbox box;
    // A NOP and USED NOP fill 32768 and 32769, so DEFW USED is 01 80; the bare label used2 takes
    // 32772 and is found again as USED2, and the DEFP name draws no warning.
    RunResult r = compile(box, {{"ORG 32768", "A NOP", "B EQU 5", "USED NOP", "DEFW USED", "P DEFP 1", "C EQU A",
                                 "used2", "DEFW USED2"},
                                {}});
    EXPECT_EQ(r.output, echoed("prog.asm", {"PROG.ASM: Unused label A = 32768 at line 2",
                                            "PROG.ASM: Unused label B = 5 at line 3",
                                            "PROG.ASM: Unused label C = 32768 at line 7"}));
    // Here the warnings give exit code 2, yet the image is written and opened once.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(toHex(codeOfTape(box.read("prog.TAP"))), "00 00 01 80 04 80");
    EXPECT_EQ(box.openerCalls(), std::vector<std::string>{"prog.TAP"});
}

TEST(Compile, LibrariesAreLaidOutDepthFirst)
{
    Sandbox box;
    // The main file's 2 + 2 + 96 bytes come first, then ALPHA and its own library CHARLIE before
    // BRAVO, whose DEFW CHARLIE reuses the address already given.
    RunResult r = compile(box, {{"ORG 32768", "DEFW ALPHA", "DEFW BRAVO", "DEFS 96"},
                                {{"ALPHA.ASM", {"DEFW CHARLIE", "DEFS 18"}},
                                 {"CHARLIE.ASM", {"DEFB 1,2,3,4,5"}},
                                 {"BRAVO.ASM", {"DEFW CHARLIE", "DEFS 8"}}}});
    EXPECT_EQ(r.output, echoed("prog.asm"));
    EXPECT_EQ(r.exitCode, 0);
    // ALPHA at L+100, CHARLIE at L+120, BRAVO at L+125; CHARLIE once.
    std::string expected = toHex(hexBytes("64 80 7D 80") + std::string(96, '\0') + hexBytes("78 80") + std::string(18, '\0') +
                     hexBytes("01 02 03 04 05 78 80") + std::string(8, '\0'));
    EXPECT_EQ(toHex(codeOfTape(box.read("prog.TAP"))), expected);
}

TEST(Compile, ALibraryIsFoundByTheNameAsFirstWrittenAndIncludedOnce)
{
    Sandbox box;
    // Both spellings reach the one print.ASM at 32772, after the two DEFWs, so both words are 04
    // 80 and the NOP follows once.
    RunResult r = compile(box, {{"ORG 32768", "DEFW print", "DEFW PRINT"}, {{"print.ASM", {"PRINT NOP"}}}});
    // The library's own label PRINT is not the name the program uses.
    EXPECT_EQ(r.output, echoed("prog.asm", {"LIB/PRINT.ASM: Unused label PRINT = 32772 at line 1"}));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(toHex(codeOfTape(box.read("prog.TAP"))), "04 80 04 80 00");
}

TEST(Compile, LibrariesThatNameEachOtherOrThemselvesAreCompiledOnce)
{
    Sandbox box;
    // ALPHA sits at 32770 after the main DEFW, and BRAVO at 32774 after ALPHA's four bytes; every
    // later name reuses these addresses.
    RunResult r = compile(box, {{"ORG 32768", "DEFW ALPHA"},
                                {{"ALPHA.ASM", {"DEFW BRAVO", "DEFW ALPHA"}}, {"BRAVO.ASM", {"DEFW ALPHA", "DEFW BRAVO"}}}});
    EXPECT_EQ(r.output, echoed("prog.asm"));
    EXPECT_EQ(toHex(codeOfTape(box.read("prog.TAP"))), "02 80 06 80 02 80 02 80 06 80");
}

TEST(Compile, EmptyLibrariesAddNoBytes)
{
    Sandbox box;
    // The main file's three words end at 32774, so all three libraries start there and only NINE
    // adds its byte.
    RunResult r = compile(box, {{"ORG 32768", "DEFW EMPTY", "DEFW COMMENTS", "DEFW NINE"},
                                {{"EMPTY.ASM", {}}, {"COMMENTS.ASM", {"; only a comment", ""}}, {"NINE.ASM", {"DEFB 9"}}}});
    EXPECT_EQ(r.output, echoed("prog.asm"));
    EXPECT_EQ(toHex(codeOfTape(box.read("prog.TAP"))), "06 80 06 80 06 80 09");
}

TEST(Compile, OnlyLibraryNamesAndParametersPassBetweenFiles)
{
    struct Case {
        Program program;
        std::vector<std::string> messages;
        int exitCode;
        std::string code;
    };
    // In the third case the main file's five bytes put the library at 5; DEFW N takes the
    // parameter 7, while DEFB N keeps the label's 0.
    const Case cases[] = {
        // A library does not see the labels of the file that includes it.
        {{{"ORG 32768", "START DEFW LIBRARY", "DEFW START"}, {{"LIBRARY.ASM", {"NOP", "DEFW START"}}}},
         {"LIB/LIBRARY.ASM: Undefined label START at line 2"}, 1, ""},
        // The includer's label pass is over before the library defines P.
        {{{"ORG 32768", "DEFW LIBRARY", "DEFW PARAM"}, {{"LIBRARY.ASM", {"PARAM DEFP 1"}}}},
         {"PROG.ASM: Undefined label PARAM at line 3"}, 1, ""},
        // A library's parameter wins in the includer's 16-bit operands only.
        {{{"ORG 0", "N DEFW LIBRARY", "DEFW N", "DEFB N"}, {{"LIBRARY.ASM", {"N DEFP 7", "DEFW N"}}}}, {}, 0,
         "05 00 07 00 00 07 00"},
        // The copied parameter clashes at the line of its DEFP.
        {{{"ORG 0", "N DEFP 5", "DEFW LIBRARY"}, {{"LIBRARY.ASM", {"NOP", "NOP", "N NOP"}}}},
         {"LIB/LIBRARY.ASM: Label already defined N at line 2"}, 1, ""},
    };
    for (const auto& c : cases) {
        Sandbox box;
        RunResult r = compile(box, c.program);
        // The streamed last main line names the failing case.
        EXPECT_EQ(r.output, echoed("prog.asm", c.messages)) << c.program.main.back();
        EXPECT_EQ(r.exitCode, c.exitCode) << c.program.main.back();
        EXPECT_EQ(toHex(codeOfTape(box.read("prog.TAP"))), c.code) << c.program.main.back();
    }
}

TEST(Compile, MessagesComeMainWarningsFirstThenLibrariesThenTheCodePass)
{
    Sandbox box;
    // The main file's NOP, DEFW and DEFB take 4 bytes, putting ALPHA at 32772, and BRAVO, after Y
    // NOP and a DEFW, at 32775; DEFB 300 only fails in the code pass, after every warning.
    RunResult r = compile(box, {{"ORG 32768", "X NOP", "DEFW ALPHA", "DEFB 300"},
                                {{"ALPHA.ASM", {"Y NOP", "DEFW BRAVO"}}, {"BRAVO.ASM", {"W NOP"}}}});
    EXPECT_EQ(r.output, echoed("prog.asm", {"PROG.ASM: Unused label X = 32768 at line 2",
                                            "LIB/ALPHA.ASM: Unused label Y = 32772 at line 1",
                                            "LIB/BRAVO.ASM: Unused label W = 32775 at line 1",
                                            "PROG.ASM: Number too big at line 4"}));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_FALSE(box.exists("prog.TAP"));
}

TEST(Compile, AnUndefinedNameStopsAfterTheWarnings)
{
    Sandbox box;
    RunResult r = compile(box, {{"ORG 32768", "X NOP", "DEFW ALPHA", "DEFW NOWHERE", "DEFW LATER"},
                                {{"ALPHA.ASM", {"DEFB 1"}}}});
    EXPECT_EQ(r.output, echoed("prog.asm", {"PROG.ASM: Unused label X = 32768 at line 2",
                                            "PROG.ASM: Undefined label NOWHERE at line 4"}));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_FALSE(box.exists("prog.TAP"));
}

TEST(Compile, LibrariesComeFromLibUnderTheWorkingDirectory)
{
    Sandbox box;
    box.write("src/game.asm", crlf({"ORG 32768", "DEFW ALPHA"}));
    box.write("src/LIB/ALPHA.ASM", crlf({"DEFB 1"}));
    box.write("LIB/ALPHA.ASM", crlf({"DEFB 2"}));
    // LIB/ is taken from the working directory, so src/LIB is ignored and ALPHA gives 02; the
    // image and the CODE header name keep the src/ prefix.
    RunResult r = box.run({"src/game"});
    EXPECT_EQ(r.output, echoed("src/game.asm"));
    EXPECT_EQ(box.read("src/game.TAP"), LOADERBLOCKS(32768) + CODEBLOCKS("src/game", 32768, hexBytes("02 80 02")));
}

TEST(Compile, ALibraryThatCannotBeReadIsAnError)
{
    Sandbox box;
    box.write("prog.asm", crlf({"ORG 32768", "DEFW u"}));
    // LIB/ must exist for the link to be placed in it.
    std::filesystem::create_directory(box.dir() / "LIB");
    // A regular file whose read fails, even for root.
    std::filesystem::create_symlink("/proc/self/mem", box.dir() / "LIB/u.ASM");
    RunResult r = box.run({"prog"});
    // A read failure stops the run with exit code 1 and no image.
    EXPECT_EQ(r.output, echoed("prog.asm", {"Cannot read file: LIB/u.ASM"}));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_FALSE(box.exists("prog.TAP"));
}
