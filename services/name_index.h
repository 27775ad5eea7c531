// The index beside a name list: for each distinct name, in any case, the
// position of its first entry. Names are hashed and compared eight bytes at
// a time, without making upper-cased copies.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "large_buffer.h"
#include "text.h"

// The n bytes at bytes, n from 0 to 8, as one number: from 4 bytes on the
// first four and the last four (which overlap when n is below 8), below
// that the first, middle and last byte. Either way every byte is in it, so
// two texts of one length are equal exactly when their numbers are.
inline uint64_t NAMEWORD(const char* bytes, size_t n)
{
    if (n >= 4) {
        uint32_t first = 0, last = 0;
        std::memcpy(&first, bytes, 4);
        std::memcpy(&last, bytes + n - 4, 4);
        return uint64_t{last} << 32 | first;
    }
    if (n == 0) return 0;
    auto byte = [&](size_t i) { return uint64_t{static_cast<unsigned char>(bytes[i])}; };
    return byte(0) << 16 | byte(n / 2) << 8 | byte(n - 1);
}

// Clearing bit 5 of every byte puts a to z on A to Z (and some other pairs
// of bytes on each other, which only costs a comparison). Each product
// carries every bit into its top bits, so those are the ones to use.
inline uint64_t CASELESSHASH(std::string_view name)
{
    auto mix = [](uint64_t hash, uint64_t word) { return (hash ^ (word & 0xDFDFDFDFDFDFDFDFu)) * 0x9E3779B97F4A7C15u; };
    uint64_t hash = name.size();
    size_t at = 0;
    for (; name.size() - at > 8; at += 8) hash = mix(hash, NAMEWORD(name.data() + at, 8));
    return mix(hash, NAMEWORD(name.data() + at, name.size() - at));
}

// Names are mostly written alike: a short one is compared as one number,
// and bytes are upper-cased only where they differ.
inline bool ISCASELESSLYEQUAL(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    if (a.size() <= 8 && NAMEWORD(a.data(), a.size()) == NAMEWORD(b.data(), b.size())) return true;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && UPPERCASEBYTE(a[i]) != UPPERCASEBYTE(b[i])) return false;
    return true;
}

// Open addressing with linear probing over a power-of-two number of slots,
// at most half of them taken, one for each distinct name: its hash and the
// position of its first entry (0 when free). A name's first slot is the top
// bits of its hash. Growing moves the slots by their hashes, without
// hashing names again. The names stay in the list: nameAt gives the name of
// the entry at a position.
class NameIndex {
public:
    // The position of the first entry so named, or 0.
    template <typename NameAt>
    size_t find(std::string_view name, const NameAt& nameAt) const
    {
        return firstOf(name, CASELESSHASH(name), nameAt);
    }
    // The entry at the position, unless an earlier one has its name.
    template <typename NameAt>
    void add(std::string_view name, size_t position, const NameAt& nameAt)
    {
        uint64_t hash = CASELESSHASH(name);
        if (firstOf(name, hash, nameAt)) return;
        if (2 * (names_ + 1) > slots_.size()) grow();
        place({hash, position});
        ++names_;
    }

private:
    struct Slot {
        uint64_t hash = 0;
        size_t position = 0;
    };
    LargeVector<Slot> slots_;
    int shift_ = 64;  // 64 less the bits of a slot's number
    size_t names_ = 0;

    template <typename NameAt>
    size_t firstOf(std::string_view name, uint64_t hash, const NameAt& nameAt) const
    {
        if (slots_.empty()) return 0;
        size_t mask = slots_.size() - 1;
        for (size_t i = hash >> shift_; slots_[i].position; i = (i + 1) & mask)
            if (slots_[i].hash == hash && ISCASELESSLYEQUAL(nameAt(slots_[i].position), name))
                return slots_[i].position;
        return 0;
    }
    void place(Slot slot)
    {
        size_t mask = slots_.size() - 1;
        size_t i = slot.hash >> shift_;
        while (slots_[i].position) i = (i + 1) & mask;
        slots_[i] = slot;
    }
    void grow()
    {
        LargeVector<Slot> old(slots_.empty() ? 16 : 2 * slots_.size());
        shift_ = slots_.empty() ? 60 : shift_ - 1;
        old.swap(slots_);
        for (const Slot& slot : old)
            if (slot.position) place(slot);
    }
};
