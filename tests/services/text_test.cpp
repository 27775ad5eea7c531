/*
 * Checks the text services on byte strings: blanks and upper-casing, trimming and padding,
 * replacing and searching with 1-based positions and 0 for none, and prefix and equality tests on
 * optional texts. It also covers slicing, splitting at CR LF, words split by spaces or by a
 * delimiter, caseless word tests, assignment to an optional text, and packing short texts into a
 * number.
 */
#include <gtest/gtest.h>

#include "text.h"

using namespace std::string_literals;

TEST(Text, BlankAndUppercase)
{
    EXPECT_TRUE(ISBLANK(OptText()));
    EXPECT_TRUE(ISBLANK(OptText("")));
    // Blank allows only tab, space, CR and LF, so a vertical tab or a NUL makes a text non-blank.
    // No text at all counts as blank.
    EXPECT_TRUE(ISBLANK("\t\t \r\n"));
    EXPECT_FALSE(ISBLANK("\v"));
    EXPECT_FALSE(ISBLANK("\0"s));
    // Only a to z change, high bytes and punctuation stay, and a NUL does not end the text.
    EXPECT_EQ(UPPERCASE("ld a,(ix+1) \x80\xff{}"s), "LD A,(IX+1) \x80\xff{}"s);
    EXPECT_EQ(UPPERCASE("a\0b"s), "A\0B"s);
}

TEST(Text, Trimming)
{
    EXPECT_EQ(TRIMLINE("  LD A,B  "), "LD A,B");
    // The start loses every blank character but the end loses only spaces, so the trailing tab
    // stays, as TRIMRIGHT shows too.
    EXPECT_EQ(TRIMLINE("\tLD\t"), "LD\t");
    EXPECT_EQ(TRIMLINE(" \t\r\n "), "");
    EXPECT_EQ(TRIMRIGHT("A \t "), "A \t");
    // The text is padded with spaces to the width, or cut to it.
    EXPECT_EQ(PADRIGHT("src/game", 10), "src/game  ");
    EXPECT_EQ(PADRIGHT("abcdefghijkl", 10), "abcdefghij");
    EXPECT_EQ(ZEROBYTES(0), "");
    // A zero or negative count gives no bytes.
    EXPECT_EQ(ZEROBYTES(-3), "");
    EXPECT_EQ(ZEROBYTES(2), "\0\0"s);
}

TEST(Text, ReplaceAndSearch)
{
    EXPECT_EQ(REPLACEALL("1,2,3", ",", " "), "1 2 3");
    EXPECT_EQ(REPLACEFIRST("1,2,3", ",", " "), "1 2,3");
    // Matches are replaced left to right without overlap and without searching the inserted text.
    // So "A1" inside "A10" is replaced too, "AAA" gives "BA", and the "0x" put in for "#" is not
    // searched again.
    EXPECT_EQ(REPLACEALL("A1+A10", "A1", "5"), "5+50");
    EXPECT_EQ(REPLACEALL("AAA", "AA", "B"), "BA");
    // An empty search text, or one longer than the text, changes nothing.
    EXPECT_EQ(REPLACEALL("AB", "", "x"), "AB");
    EXPECT_EQ(REPLACEALL("A", "AB", "x"), "A");
    EXPECT_EQ(REPLACEALL("#1#", "#", "0x"), "0x10x");
    EXPECT_EQ(COUNTOCCURRENCES(",", "1,2,3"), 2);
    // Counting does not overlap matches, so "AA" is found twice in "AAAA", and an empty text is
    // never counted.
    EXPECT_EQ(COUNTOCCURRENCES("AA", "AAAA"), 2);
    EXPECT_EQ(COUNTOCCURRENCES("", "AB"), 0);
    // Positions are 1-based with 0 for no match, and the last "." in "lib/x.y.asm" is byte 8.
    EXPECT_EQ(FIRSTPOSITION("\"", "no quote"), 0);
    EXPECT_EQ(FIRSTPOSITION("b", "abcb"), 2);
    EXPECT_EQ(LASTPOSITION(".", "lib/x.y.asm"), 8);
    EXPECT_EQ(LASTPOSITION("", "abc"), 0);
    // Only the first byte is tested, and an empty text gives false.
    EXPECT_TRUE(ISDECIMALDIGIT("5x"));
    EXPECT_FALSE(ISDECIMALDIGIT(""));
    EXPECT_FALSE(ISDECIMALDIGIT("x5"));
}

TEST(Text, Tests)
{
    EXPECT_TRUE(BEGINSWITH(OptText("(IX+5)"), "(IX"));
    EXPECT_TRUE(BEGINSWITH(OptText("(IX"), "(IX"));
    EXPECT_FALSE(BEGINSWITH(OptText("(I"), "(IX"));
    // An absent text neither begins with nor equals anything, not even the empty text, while a
    // present empty text does begin with "". CONTAINS never finds an empty text.
    EXPECT_FALSE(BEGINSWITH(OptText(), ""));
    EXPECT_TRUE(BEGINSWITH(OptText(""), ""));
    EXPECT_FALSE(ISEXACTLY(OptText(), ""));
    EXPECT_TRUE(ISEXACTLY(OptText("A"), "A"));
    EXPECT_FALSE(CONTAINS("abc", ""));
    EXPECT_TRUE(CONTAINS("x/ly", "/l"));
}

TEST(Text, Slices)
{
    EXPECT_EQ(FIRSTBYTES("abc", 0), "");
    // A count beyond the length gives the whole text and a negative one gives nothing.
    // FROMPOSITION is 1-based, so 2 starts at "b" and 4, past the end, gives "".
    EXPECT_EQ(FIRSTBYTES("abc", 9), "abc");
    EXPECT_EQ(LASTBYTES("abc", 2), "bc");
    EXPECT_EQ(LASTBYTES("abc", 7), "abc");
    EXPECT_EQ(LASTBYTES("abc", -1), "");
    EXPECT_EQ(FROMPOSITION("abc", 2), "bc");
    EXPECT_EQ(FROMPOSITION("abc", 4), "");
    EXPECT_EQ(WITHOUTENDS("(5)"), "5");
    // The first and last bytes are dropped, so a one-byte text gives "".
    EXPECT_EQ(WITHOUTENDS("("), "");
}

TEST(Text, SplitLines)
{
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // Lines break only at CR LF pairs, and a lone CR or LF stays in its line. So n pairs give n+1
    // lines, the last one empty when the text ends in CR LF.
    const Case cases[] = {
        {"A\r\nB", {"A", "B"}},
        {"A\r\n", {"A", ""}},
        {"A\nB", {"A\nB"}},
        {"", {""}},
        {"\r\n\r\n", {"", "", ""}},
        {"A\rB\r\n\rC", {"A\rB", "\rC"}},
    };
    for (const auto& c : cases) {
        auto lines = SPLITLINES(c.text);
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), c.lines) << c.text;
    }
}

TEST(Text, Words)
{
    // Words are split only at spaces, so a tab joins "LD\tA" into one word, and they are numbered
    // from 1. An empty or all-space text counts as one empty word, and a number outside 1 to the
    // count gives "".
    EXPECT_EQ(COUNTWORDS("  LD   A  "), 2);
    EXPECT_EQ(WORDAT("  LD   A  ", 1), "LD");
    EXPECT_EQ(WORDAT("  LD   A  ", 2), "A");
    EXPECT_EQ(COUNTWORDS(""), 1);
    EXPECT_EQ(COUNTWORDS("   "), 1);
    EXPECT_EQ(WORDAT("   ", 1), "");
    EXPECT_EQ(COUNTWORDS("LD\tA"), 1);
    EXPECT_EQ(WORDAT("A B", 3), "");
    EXPECT_EQ(WORDAT("A B", 0), "");
}

TEST(Text, DelimiterPieces)
{
    // With a delimiter, pieces are numbered as in a split: piece 2 of a DEFM line is the quoted
    // text, and an unclosed quote runs to the end. In ",a,,b", pieces 1 and 3 are empty, 4 is "b"
    // and 5 is nothing.
    EXPECT_EQ(WORDAT("DEFM \"a, b; c\" x", 2, '"'), "a, b; c");
    EXPECT_EQ(WORDAT("DEFM \"abc", 2, '"'), "abc");
    EXPECT_EQ(WORDAT("DEFM 65", 2, '"'), "");
    EXPECT_EQ(WORDAT("\"\"", 2, '"'), "");
    EXPECT_EQ(WORDAT(",a,,b", 1, ','), "");
    EXPECT_EQ(WORDAT(",a,,b", 3, ','), "");
    EXPECT_EQ(WORDAT(",a,,b", 4, ','), "b");
    EXPECT_EQ(WORDAT(",a,,b", 5, ','), "");
}

TEST(Text, CaselessWordTestAndAssignment)
{
    // The first text is upper-cased and compared in full with the second, so a longer or shorter
    // text fails.
    EXPECT_TRUE(ISEXACTLYUPPER("end", "END"));
    EXPECT_TRUE(ISEXACTLYUPPER("EnD", "END"));
    EXPECT_FALSE(ISEXACTLYUPPER("ENDS", "END"));
    EXPECT_FALSE(ISEXACTLYUPPER("en", "END"));
    EXPECT_FALSE(ISEXACTLYUPPER("END", "end"));  // the second text is taken as written
    OptText field;
    // Assigns a text long enough to need storage beyond the string object, then the empty text,
    // which stays a present value, then nullopt, which leaves the field with none.
    ASSIGNTEXT(field, "long enough to live outside the string object");
    EXPECT_EQ(field, "long enough to live outside the string object");
    ASSIGNTEXT(field, "");
    EXPECT_EQ(field, "");
    ASSIGNTEXT(field, std::nullopt);
    EXPECT_FALSE(field.has_value());
}

TEST(Text, PackedShortTexts)
{
    EXPECT_EQ(PACKEDTEXT(""), 0u);
    // For "A", the length 1 sits in the byte above the text's byte. Up to seven bytes pack and
    // eight give no value, and the second argument upper-cases the text first.
    EXPECT_EQ(PACKEDTEXT("A"), (uint64_t{1} << 8) | 'A');
    EXPECT_NE(PACKEDTEXT("A"), PACKEDTEXT("\0A"s));  // the length tells them apart
    EXPECT_NE(PACKEDTEXT("ld"), PACKEDTEXT("LD"));
    EXPECT_EQ(PACKEDTEXT("ld", true), PACKEDTEXT("LD"));
    EXPECT_TRUE(PACKEDTEXT("SEVEN!!").has_value());
    EXPECT_FALSE(PACKEDTEXT("EIGHT!!!").has_value());
}
