// Name lists: ordered lists whose entries begin with a name, only ever
// appended to. FINDLABEL gives the first entry whose name matches without
// regard to case; an index beside the list keeps that lookup constant-time.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// The index hashes and compares names without making upper-cased copies.
// The hash clears bit 5 of each byte, which puts a to z on A to Z (and
// some other pairs of bytes on each other, which only costs a comparison).
inline uint64_t CASELESSHASH(std::string_view name)
{
    uint64_t hash = 14695981039346656037u;  // FNV-1a
    for (char c : name) hash = (hash ^ (static_cast<unsigned char>(c) & 0xDFu)) * 1099511628211u;
    // FNV leaves its low bits, which pick the slot, poorly mixed.
    return hash ^ (hash >> 32);
}
// Names are mostly written alike, so bytes are upper-cased only where
// they differ.
inline bool ISCASELESSLYEQUAL(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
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
    const std::vector<Entry>& entries() const { return entries_; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    // The index: open addressing with linear probing over a power-of-two
    // number of slots, at most half of them taken, one for each distinct
    // name: its hash and the position of its first entry (0 when free).
    // Growing moves the slots by their hashes, without hashing names again.
    struct Slot {
        uint64_t hash = 0;
        size_t position = 0;
    };
    std::vector<Entry> entries_;
    std::vector<Slot> slots_;
    size_t names_ = 0;

    size_t firstOf(std::string_view name, uint64_t hash) const
    {
        if (slots_.empty()) return 0;
        size_t mask = slots_.size() - 1;
        for (size_t i = hash & mask; slots_[i].position; i = (i + 1) & mask)
            if (slots_[i].hash == hash && ISCASELESSLYEQUAL(entries_[slots_[i].position - 1].name, name))
                return slots_[i].position;
        return 0;
    }
    void place(Slot slot)
    {
        size_t mask = slots_.size() - 1;
        size_t i = slot.hash & mask;
        while (slots_[i].position) i = (i + 1) & mask;
        slots_[i] = slot;
    }
    void grow()
    {
        std::vector<Slot> old(std::max<size_t>(16, 2 * slots_.size()));
        old.swap(slots_);
        for (const Slot& slot : old)
            if (slot.position) place(slot);
    }
};

using LabelTable = NameList<LabelEntry>;
// The uses are only walked in order, never searched by name.
using ReferenceList = std::vector<Reference>;

template <typename Entry>
int64_t FINDLABEL(const NameList<Entry>& list, std::string_view name)
{
    return list.find(name);
}
