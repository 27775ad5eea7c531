// Name lists: ordered lists whose entries begin with a name, only ever
// appended to. FINDLABEL gives the first entry whose name matches without
// regard to case; an index beside the list keeps that lookup constant-time.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "large_buffer.h"
#include "text.h"

// A label, EQU or DEFP name, or a library: name as written, value, line.
struct LabelEntry {
    std::string name;
    int64_t value = 0;
    int64_t line = 0;
};

// A use of a name in an operand, with the line that holds it.
struct Reference {
    std::string name;
    int64_t line = 0;
};

// The index hashes and compares names eight bytes at a time, without
// making upper-cased copies. The n bytes at bytes, n from 0 to 8, as one
// number: from 4 bytes on the first four and the last four (which overlap
// when n is below 8), below that the first, middle and last byte. Either
// way every byte is in it, so two texts of one length are equal exactly
// when their numbers are.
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

template <typename Entry>
class NameList {
public:
    void append(Entry entry)
    {
        uint64_t hash = CASELESSHASH(entry.name);
        entries_.push_back(std::move(entry));
        if (firstOf(entries_.back().name, hash)) return;
        if (2 * (names_ + 1) > slots_.size()) grow();
        place({hash, entries_.size()});
        ++names_;
    }
    // Position from 1 of the first entry named so, or 0.
    int64_t find(std::string_view name) const
    {
        if (entries_.empty()) return 0;  // the parameters, mostly, which every word operand asks first
        return static_cast<int64_t>(firstOf(name, CASELESSHASH(name)));
    }
    const Entry& at(int64_t position) const { return entries_.at(static_cast<size_t>(position - 1)); }
    const LargeVector<Entry>& entries() const { return entries_; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    // The index: open addressing with linear probing over a power-of-two
    // number of slots, at most half of them taken, one for each distinct
    // name: its hash and the position of its first entry (0 when free). A
    // name's first slot is the top bits of its hash. Growing moves the
    // slots by their hashes, without hashing names again.
    struct Slot {
        uint64_t hash = 0;
        size_t position = 0;
    };
    LargeVector<Entry> entries_;
    LargeVector<Slot> slots_;
    int shift_ = 64;  // 64 less the bits of a slot's number
    size_t names_ = 0;

    size_t firstOf(std::string_view name, uint64_t hash) const
    {
        if (slots_.empty()) return 0;
        size_t mask = slots_.size() - 1;
        for (size_t i = hash >> shift_; slots_[i].position; i = (i + 1) & mask)
            if (slots_[i].hash == hash && ISCASELESSLYEQUAL(entries_[slots_[i].position - 1].name, name))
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

using LabelTable = NameList<LabelEntry>;
// The uses are only walked in order, never searched by name.
using ReferenceList = LargeVector<Reference>;

template <typename Entry>
int64_t FINDLABEL(const NameList<Entry>& list, std::string_view name)
{
    return list.find(name);
}
