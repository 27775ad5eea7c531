// The two sources of the sweep: every form in a slot of its own, at the
// same offset in both, followed by a marker byte so that a form of the
// wrong length shows in its slot.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "forms.h"

inline constexpr unsigned char kSlotMarker = 0xAA;

struct Slot {
    size_t offset = 0;
    size_t size = 0;
};

struct Sweep {
    std::string keldo;  // lines ended by CR LF, starting with its ORG
    std::string zilog;  // for the oracle, offsets from its section start
    std::vector<Slot> slots;
};

Sweep sweepOf(const std::vector<Form>& forms, size_t loadAddress);
