/*
 * Checks the file services against a Sandbox folder. It covers which readers drop one final 0x1A
 * byte, how each reports a missing file, what counts as a present file, and that a name with an
 * embedded NUL reaches no file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "file_write.h"
#include "files.h"
#include "sandbox.h"

using namespace std::string_literals;

TEST(Files, ReadsWholeAndDropsOneFinalEof)
{
    Sandbox box;
    box.write("two.txt", "AB\x1A\x1A");
    box.write("one.txt", "\x1A");
    box.write("empty.txt", "");
    auto path = [&](const char* name) { return (box.dir() / name).string(); };
    // READTEXTFILE and READSOURCE drop only the last 0x1A of "AB\x1A\x1A", while READWHOLEFILE
    // keeps both.
    EXPECT_EQ(READTEXTFILE(path("two.txt")), "AB\x1A");
    EXPECT_EQ(READWHOLEFILE(path("two.txt")), "AB\x1A\x1A");
    EXPECT_EQ(READTEXTFILE(path("one.txt")), "");
    EXPECT_EQ(READTEXTFILE(path("empty.txt")), "");
    EXPECT_EQ(READTEXTFILE(path("missing.txt")), "");
    EXPECT_EQ(READSOURCE(path("two.txt")), "AB\x1A");
    EXPECT_EQ(READSOURCE(path("one.txt")), "");
    // READSOURCE and READFILE tell a missing file (no value) from an empty one, while READTEXTFILE
    // gives empty text for both.
    EXPECT_FALSE(READSOURCE(path("missing.txt")).has_value());
    EXPECT_TRUE(READFILE(path("empty.txt")).has_value());
    EXPECT_FALSE(READFILE(path("missing.txt")).has_value());
}

TEST(Files, PresenceMeansARegularFile)
{
    Sandbox box;
    box.write("dir/file.asm", "x");
    EXPECT_TRUE(ISFILEPRESENT((box.dir() / "dir/file.asm").string()));
    EXPECT_FALSE(ISFILEPRESENT((box.dir() / "dir").string()));
    EXPECT_FALSE(ISFILEPRESENT((box.dir() / "nothing").string()));
    EXPECT_FALSE(ISFILEPRESENT(""));
    // A symbolic link to a regular file counts as present, but a folder does not.
    std::filesystem::create_symlink(box.dir() / "dir/file.asm", box.dir() / "link.asm");
    EXPECT_TRUE(ISFILEPRESENT((box.dir() / "link.asm").string()));
}

TEST(Files, NameWithNulNamesNoFile)
{
    Sandbox box;
    box.write("a", "content");
    // Cut at its NUL, this name would be the existing file a. The calls must neither read it nor
    // write it, and the last check shows its content is unchanged.
    std::string name = (box.dir() / "a").string() + "\0b"s;
    EXPECT_FALSE(ISFILEPRESENT(name));
    EXPECT_EQ(READWHOLEFILE(name), "");
    EXPECT_FALSE(WRITEWHOLEFILE(name, "x"));
    EXPECT_EQ(box.read("a"), "content");
}
