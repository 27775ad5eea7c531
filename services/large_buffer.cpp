#include "large_buffer.h"

#include <cstdint>
#include <sys/mman.h>

namespace {

constexpr size_t kHugePage = 2 * 1024 * 1024;

size_t unitsFor(size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

}  // namespace

void* MAPLARGE(size_t bytes)
{
    if (bytes > SIZE_MAX - 2 * kHugePage) throw std::bad_alloc();
    const size_t size = unitsFor(bytes);
    // One unit more than needed, so that an aligned start lies inside; the
    // parts before and after it are given back at once.
    void* mapped = ::mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<uintptr_t>(mapped);
    const uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
    if (aligned > start) ::munmap(mapped, aligned - start);
    ::munmap(reinterpret_cast<void*>(aligned + size), start + kHugePage - aligned);
    void* block = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
    ::madvise(block, size, MADV_HUGEPAGE);  // only advice: without it the block has small pages
#endif
    return block;
}

void UNMAPLARGE(void* block, size_t bytes) { ::munmap(block, unitsFor(bytes)); }
