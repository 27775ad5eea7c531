// Memory for the buffers that grow to megabytes: source texts, the kept
// statements and the name tables. A block of 256 KB or more is mapped in
// whole 2 MB units that the kernel may back with 2 MB pages. Where each
// page fault is dear, as in virtual machines, filling such a buffer then
// costs one fault per 2 MB instead of one per 4 KB; elsewhere the block
// behaves as any other. Smaller blocks come from the usual heap.
#pragma once

#include <cstddef>
#include <new>
#include <string>
#include <vector>

// Large blocks: mapped on demand, or std::bad_alloc; freed with their size.
void* MAPLARGE(size_t bytes);
void UNMAPLARGE(void* block, size_t bytes);
inline constexpr size_t kLargeBlock = 256 * 1024;

template <typename T>
struct LargeAllocator {
    using value_type = T;
    LargeAllocator() = default;
    template <typename U>
    LargeAllocator(const LargeAllocator<U>&) {}

    T* allocate(size_t n)
    {
        if (n > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
        size_t bytes = n * sizeof(T);
        return static_cast<T*>(bytes < kLargeBlock ? ::operator new(bytes) : MAPLARGE(bytes));
    }
    void deallocate(T* block, size_t n)
    {
        size_t bytes = n * sizeof(T);
        if (bytes < kLargeBlock) ::operator delete(block);
        else UNMAPLARGE(block, bytes);
    }
    template <typename U>
    bool operator==(const LargeAllocator<U>&) const { return true; }
};

using LargeText = std::basic_string<char, std::char_traits<char>, LargeAllocator<char>>;
template <typename T>
using LargeVector = std::vector<T, LargeAllocator<T>>;
