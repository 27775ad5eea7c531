/*
 * Checks that ProgramCode joins its pieces in the order they were opened, whatever the order of
 * appends. It also checks that once the total passes kMaxCodeLength only the length keeps counting
 * and bytes gives nothing.
 */
#include <gtest/gtest.h>

#include "program_code.h"

TEST(ProgramCode, PiecesJoinInTheOrderTheyWereOpened)
{
    // A file's own bytes come after those of the libraries it includes,
    // yet its piece was opened first.
    ProgramCode code;
    size_t main = code.openPiece();
    size_t first = code.openPiece();
    size_t nested = code.openPiece();
    code.append(nested, "C");
    code.append(first, "B");
    size_t second = code.openPiece();
    code.append(second, "D");
    code.append(main, "A");
    code.append(main, "a");
    // Piece by piece: main holds "Aa", first "B", nested "C", second "D", giving "AaBCD".
    EXPECT_EQ(code.bytes(), "AaBCD");
    EXPECT_EQ(code.length(), 5);
}

TEST(ProgramCode, PastTheImageLimitOnlyTheLengthCounts)
{
    ProgramCode code;
    size_t piece = code.openPiece();
    code.append(piece, std::string(kMaxCodeLength - 1, 'x'));
    code.append(piece, "y");
    EXPECT_EQ(code.length(), kMaxCodeLength);
    EXPECT_EQ(code.bytes(), std::string(kMaxCodeLength - 1, 'x') + "y");
    // One byte past the limit, bytes becomes empty while the length counts on: kMaxCodeLength + 1
    // + 65535.
    code.append(piece, "z");
    code.append(code.openPiece(), std::string(65535, 'w'));
    EXPECT_EQ(code.length(), kMaxCodeLength + 1 + 65535);
    EXPECT_EQ(code.bytes(), "");
}
