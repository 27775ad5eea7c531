// Name lists: ordered lists whose entries begin with a name, only ever
// appended to. FINDLABEL gives the first entry whose name matches without
// regard to case; an index beside the list keeps that lookup constant-time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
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

// The index hashes and compares names upper-cased byte by byte, so no
// upper-cased copy is made to look a name up.
struct CaselessHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const
    {
        uint64_t hash = 14695981039346656037u;  // FNV-1a
        for (char c : name) hash = (hash ^ static_cast<unsigned char>(UPPERCASEBYTE(c))) * 1099511628211u;
        return static_cast<size_t>(hash);
    }
};
struct CaselessEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const
    {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (UPPERCASEBYTE(a[i]) != UPPERCASEBYTE(b[i])) return false;
        return true;
    }
};

template <typename Entry>
class NameList {
public:
    void append(Entry entry)
    {
        firstByName_.try_emplace(entry.name, entries_.size() + 1);
        entries_.push_back(std::move(entry));
    }
    // Position from 1 of the first entry named so, or 0.
    int64_t find(std::string_view name) const
    {
        if (entries_.empty()) return 0;  // the parameters, mostly, which every word operand asks first
        auto hit = firstByName_.find(name);
        return hit == firstByName_.end() ? 0 : static_cast<int64_t>(hit->second);
    }
    const Entry& at(int64_t position) const { return entries_.at(static_cast<size_t>(position - 1)); }
    const std::vector<Entry>& entries() const { return entries_; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t, CaselessHash, CaselessEqual> firstByName_;
};

using LabelTable = NameList<LabelEntry>;
// The uses are only walked in order, never searched by name.
using ReferenceList = std::vector<Reference>;

template <typename Entry>
int64_t FINDLABEL(const NameList<Entry>& list, std::string_view name)
{
    return list.find(name);
}
