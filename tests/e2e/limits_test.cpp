// Runs under the limits a user may set: a small stack, little address
// space. The limits are set in the keldo process alone. Address-space
// limits stop the address sanitizer at its start, so the sanitizer build
// runs those cases without the limit, or not at all where the limit is the
// whole case.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include "sandbox.h"
#include "tape_code.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

const std::string kHead = echoed("prog.asm");
constexpr rlim_t kKB = 1024;
constexpr rlim_t kMB = 1024 * kKB;

ChildSettings stackOf(rlim_t bytes) { return {.limits = {{RLIMIT_STACK, bytes}}}; }

// An address-space limit, as "ulimit -v" sets it; none in the sanitizer build.
ChildSettings addressSpaceOf(rlim_t bytes)
{
    if (kSanitized) return {};
    return {.limits = {{RLIMIT_AS, bytes}}};
}

// About that many bytes of comment lines of 64 bytes each.
std::string commentLines(size_t bytes) { return repeat("; " + std::string(60, 'c') + "\r\n", bytes / 64); }

}  // namespace

TEST(Limits, ALibraryChainTwentyThousandDeepUnderAOneMegabyteStack)
{
    // Each library jumps to the next and the last returns: 60,001 bytes
    // from address 256, every library right behind the one that names it.
    const int depth = 20000;
    Sandbox box;
    box.write("prog.asm", crlf({"        ORG 256", "        JP C1"}));
    std::string code = hexBytes("C3") + word(259);
    for (int i = 1; i <= depth; ++i) {
        const bool last = i == depth;
        box.write("LIB/C" + std::to_string(i) + ".ASM",
                  crlf({last ? "        RET" : "        JP C" + std::to_string(i + 1)}));
        code += last ? hexBytes("C9") : hexBytes("C3") + word(256 + 3 * (i + 1));
    }
    RunResult r = box.runWith({"prog"}, stackOf(1 * kMB));
    EXPECT_EQ(r.output, kHead);
    EXPECT_EQ(r.exitCode, 0);
    std::string image = box.read("prog.TAP");
    ASSERT_EQ(image.size(), code.size() + 100);
    EXPECT_TRUE(codeOfTape(image) == code);
    EXPECT_EQ(box.openerCalls().size(), 1u);
}

TEST(Limits, ParenthesesAHalfMegabyteDeepUnderAOneMegabyteStack)
{
    // Refused as today: the evaluator stops at its depth bound, and a word
    // operand in parentheses is memory, its inner text taken as a name.
    const std::string nested = std::string(1 << 19, '(') + "0" + std::string(1 << 19, ')');
    struct Case {
        std::vector<std::string> lines;
        std::string message;
    };
    const Case cases[] = {
        {{"        ORG " + nested}, "Invalid expression " + nested + " at line 1"},
        {{"        ORG 0", "        LD HL," + nested},
         "Undefined label " + nested.substr(1, nested.size() - 2) + " at line 2"},
    };
    for (const auto& c : cases) {
        Sandbox box;
        box.write("prog.asm", crlf(c.lines));
        RunResult r = box.runWith({"prog"}, stackOf(1 * kMB));
        // Compared whole but not printed: the texts are a megabyte long.
        EXPECT_TRUE(r.output == kHead + "\nPROG.ASM: " + c.message + "\n") << r.output.substr(0, 80);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_FALSE(box.exists("prog.TAP"));
    }
}

TEST(Limits, FortyMegabytesOfCommentsInEightyMegabytes)
{
    // The source itself takes 40 MB: the statement list may reserve little.
    Sandbox box;
    box.write("prog.asm", crlf({"        ORG 32768"}) + commentLines(40 * kMB) + crlf({"        RET"}));
    RunResult r = box.runWith({"prog"}, addressSpaceOf(80 * kMB));
    EXPECT_EQ(r.output, kHead);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(toHex(codeOfTape(box.read("prog.TAP"))), "C9");
}

TEST(Limits, CodeFarPastTheImageIsCountedInFewMegabytes)
{
    // 5,000 times 65,535 bytes: the whole length is told, none is kept.
    Sandbox box;
    box.write("prog.asm", crlf({"        ORG 0"}) + repeat(crlf({"        DEFS 65535"}), 5000));
    RunResult r = box.runWith({"prog"}, addressSpaceOf(32 * kMB));
    EXPECT_EQ(r.output, kHead + "\nCode too big: 327675000 bytes\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_FALSE(box.exists("prog.TAP"));
    EXPECT_TRUE(box.openerCalls().empty());
}

TEST(Limits, OutOfMemoryIsAMessage)
{
    if (kSanitized) GTEST_SKIP() << "the address sanitizer cannot start under an address-space limit";
    const std::string big = commentLines(32 * kMB);
    {
        // The main file does not fit: the message follows the banner.
        Sandbox box;
        box.write("prog.asm", crlf({"        ORG 0"}) + big);
        RunResult r = box.runWith({"prog"}, addressSpaceOf(16 * kMB));
        EXPECT_EQ(r.output, "KELDO 1.50\n\nOut of memory\n");
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_FALSE(box.exists("prog.TAP"));
        EXPECT_TRUE(box.openerCalls().empty());
    }
    {
        // A library does not fit: after the main file's warning, and the exit
        // code is 1 all the same.
        Sandbox box;
        box.write("prog.asm", crlf({"        ORG 0", "SPARE   NOP", "        CALL BIG"}));
        box.write("LIB/BIG.ASM", big);
        RunResult r = box.runWith({"prog"}, addressSpaceOf(16 * kMB));
        EXPECT_EQ(r.output, kHead + "\nPROG.ASM: Unused label SPARE = 0 at line 2\n\nOut of memory\n");
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_FALSE(box.exists("prog.TAP"));
        EXPECT_TRUE(box.openerCalls().empty());
    }
}
