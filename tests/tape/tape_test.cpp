// Tape blocks, the BASIC loader and the code blocks, byte for byte.
#include <gtest/gtest.h>

#include "assembler.h"
#include "sandbox.h"
#include "tape.h"

TEST(Tape, LoaderIsOneBasicLineThatLoadsAndCallsTheCode)
{
    const std::string expected = hexBytes(
        "13 00 00 00 41 55 54 4F 20 20 20 20 20 20 32 00 0A 00 32 00 05 "
        "34 00 FF 00 0A 2E 00 "
        "E7 30 0E 00 00 00 00 00 3A DA 30 0E 00 00 00 00 00 3A D9 37 0E 00 00 07 00 00 3A "
        "FB 3A EF 22 22 AF 3A FB 3A F9 C0 30 0E 00 00 00 80 00 0D CB");
    // Both sides are turned to hex so that a mismatch prints the bytes. The expected loader is
    // fixed for load address 32768.
    EXPECT_EQ(toHex(LOADERBLOCKS(32768)), toHex(expected));
}

TEST(Tape, OnlyTheAddressAndTheLastChecksumFollowTheLoadAddress)
{
    struct Case {
        int64_t address;
        std::string number;  // the hidden form of the USR operand
        std::string checksum;
    };
    // 24000 is 5DC0 in hex, so bytes 70 and 71 read C0 5D, low byte first. Addresses 0 and 65535
    // give the same final checksum, 4B.
    const Case cases[] = {{0, "00 00 00 00 00", "4B"}, {24000, "00 00 C0 5D 00", "D6"}, {32768, "00 00 00 80 00", "CB"},
                          {65535, "00 00 FF FF 00", "4B"}};
    const std::string reference = LOADERBLOCKS(32768);
    for (const auto& c : cases) {
        std::string loader = LOADERBLOCKS(c.address);
        // Asserted first, because the substrings below read up to offset 74.
        ASSERT_EQ(loader.size(), 75u) << c.address;
        EXPECT_EQ(toHex(loader.substr(68, 5)), c.number) << c.address;
        EXPECT_EQ(toHex(loader.substr(74)), c.checksum) << c.address;
        // Bytes 0 to 69 must match the reference, so only the bytes from offset 70 on may differ
        // between addresses.
        EXPECT_EQ(loader.substr(0, 70), reference.substr(0, 70)) << c.address;
    }
}

TEST(Tape, CodeBlocksCarryNameLengthAndAddress)
{
    struct Case {
        std::string base;
        int64_t address;
        std::string code;
        std::string expected;
    };
    const Case cases[] = {
        {"prog", 32768, "3E 05 C9",
         "13 00 00 03 70 72 6F 67 20 20 20 20 20 20 03 00 00 80 00 80 0A 05 00 FF 3E 05 C9 0D"},
        {"prog", 32768, "", "13 00 00 03 70 72 6F 67 20 20 20 20 20 20 00 00 00 80 00 80 09 02 00 FF FF"},
        {"../src/program", 0, "00",
         "13 00 00 03 2E 2E 2F 73 72 63 2F 70 72 6F 01 00 00 00 00 80 8D 03 00 FF 00 FF"},
    };
    // Each expected text is the header block followed by the data block, byte for byte, for a
    // three-byte code, an empty code and a one-byte code.
    for (const auto& c : cases)
        EXPECT_EQ(toHex(CODEBLOCKS(c.base, c.address, hexBytes(c.code))), c.expected) << c.base;
}

TEST(Tape, BaseNameDropsTheExtensionOnly)
{
    // Only a final .asm goes, whatever its case. Folders and inner dots stay, and ".asm" alone
    // leaves an empty name.
    const std::pair<std::string, std::string> cases[] = {
        {"prog.asm", "prog"}, {"src/Game.ASM", "src/Game"}, {"prog.s.asm", "prog.s"}, {".asm", ""}};
    for (const auto& [name, base] : cases) EXPECT_EQ(BASENAME(name), base) << name;
}
