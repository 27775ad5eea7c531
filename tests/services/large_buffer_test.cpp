/*
 * Runs LargeAllocator on block sizes below, at and above kLargeBlock, and checks that a
 * kLargeBlock block starts on a 2 MiB boundary. It also checks that LargeVector and LargeText keep
 * their contents while growing past that size, and that sizes that cannot be met throw
 * std::bad_alloc.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>

#include "large_buffer.h"

TEST(LargeBuffer, BlocksOnEitherSideOfTheLimitHoldWhatIsWritten)
{
    for (size_t bytes : {size_t{1}, kLargeBlock - 1, kLargeBlock, size_t{5} * 1024 * 1024 + 3}) {
        LargeAllocator<char> allocator;
        char* block = allocator.allocate(bytes);
        // The pattern i*7 wraps in char, so neighbouring bytes differ and a byte written to the
        // wrong place shows up when read back.
        for (size_t i = 0; i < bytes; ++i) block[i] = static_cast<char>(i * 7);
        bool kept = true;
        for (size_t i = 0; i < bytes; ++i) kept = kept && block[i] == static_cast<char>(i * 7);
        EXPECT_TRUE(kept) << bytes;
        allocator.deallocate(block, bytes);
    }
}

TEST(LargeBuffer, LargeBlocksStartOnTwoMegabyteBoundaries)
{
    LargeAllocator<char> allocator;
    char* block = allocator.allocate(kLargeBlock);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % (2 * 1024 * 1024), 0u);
    allocator.deallocate(block, kLargeBlock);
}

TEST(LargeBuffer, ContainersGrowAcrossTheLimit)
{
    LargeVector<int64_t> numbers;
    for (int64_t i = 0; i < 200000; ++i) numbers.push_back(i);
    // The sum of 0 to 199999 is 200000*199999/2 = 19,999,900,000, which needs int64_t arithmetic.
    EXPECT_EQ(std::accumulate(numbers.begin(), numbers.end(), int64_t{0}), int64_t{200000} * 199999 / 2);
    LargeText text(3 * 1024 * 1024, 'x');
    text += "end";
    EXPECT_EQ(text.size(), 3u * 1024 * 1024 + 3);
    EXPECT_EQ(text.substr(text.size() - 4), "xend");
}

TEST(LargeBuffer, ImpossibleSizesAreRefused)
{
    LargeAllocator<int64_t> allocator;
    // SIZE_MAX/4 elements of 8 bytes each is more bytes than size_t can count, so the byte count
    // itself overflows.
    EXPECT_THROW(static_cast<void>(allocator.allocate(SIZE_MAX / 4)), std::bad_alloc);
    EXPECT_THROW(static_cast<void>(MAPLARGE(SIZE_MAX - 1)), std::bad_alloc);
}
