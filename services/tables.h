// The run's tables of names: labels, parameters, references, libraries.
// Entries only ever go on at the back, so a position stays valid for the
// whole run. FINDLABEL ignores case and answers with the earliest entry of
// that name; the hash index kept next to the list (name_index.h) saves
// walking it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "large_buffer.h"
#include "name_index.h"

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

template <typename Entry>
class NameList {
public:
    void append(Entry entry)
    {
        entries_.push_back(std::move(entry));
        index_.add(entries_.back().name, entries_.size(), nameAt());
    }
    // 1-based position of the earliest caseless match; 0 for none.
    int64_t find(std::string_view name) const
    {
        if (entries_.empty()) return 0;  // the parameters, mostly, which every word operand asks first
        return static_cast<int64_t>(index_.find(name, nameAt()));
    }
    const Entry& at(int64_t position) const { return entries_.at(static_cast<size_t>(position - 1)); }
    const LargeVector<Entry>& entries() const { return entries_; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    LargeVector<Entry> entries_;
    NameIndex index_;

    auto nameAt() const
    {
        return [this](size_t position) -> std::string_view { return entries_[position - 1].name; };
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
