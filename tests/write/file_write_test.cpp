/*
 * Writes over one file in a sandbox folder and reads it back. Each write must leave exactly the
 * new bytes, whatever the old length was, and a missing folder or a folder given as the name must
 * give false.
 */
#include <gtest/gtest.h>

#include <string>

#include "file_write.h"
#include "sandbox.h"

using namespace std::string_literals;

TEST(FileWrite, WriteLeavesExactlyTheNewBytesAndReportsFailure)
{
    Sandbox box;
    box.write("out.bin", "a much longer old content");
    // The s suffix keeps the leading NUL, so the content is 4 bytes.
    EXPECT_TRUE(WRITEWHOLEFILE((box.dir() / "out.bin").string(), "\0new"s));
    EXPECT_EQ(box.read("out.bin"), "\0new"s);
    // Over an old content of the same length and of a shorter one.
    EXPECT_TRUE(WRITEWHOLEFILE((box.dir() / "out.bin").string(), "abcd"));
    EXPECT_EQ(box.read("out.bin"), "abcd");
    EXPECT_TRUE(WRITEWHOLEFILE((box.dir() / "out.bin").string(), "a longer content"));
    EXPECT_EQ(box.read("out.bin"), "a longer content");
    EXPECT_TRUE(WRITEWHOLEFILE((box.dir() / "out.bin").string(), ""));
    EXPECT_EQ(box.read("out.bin"), "");
    EXPECT_FALSE(WRITEWHOLEFILE((box.dir() / "no/such/dir/x").string(), "x"));
    EXPECT_FALSE(WRITEWHOLEFILE(box.dir().string(), "x"));
}
