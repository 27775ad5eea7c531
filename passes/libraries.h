// The library search. A name that a file uses but does not define comes
// from LIB/NAME.ASM below the current directory. The run keeps one table of
// the libraries entered so far, each at the address where its code goes,
// so that a library is read and compiled once however many files use it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services.h"

// Binds the references from position next (from 0) on, each to the file's
// own labels or to a library in the run's table, which is then copied into
// labels. Stops at the first name whose library file exists but is not in
// the table yet and gives its position; references.size() once all are
// bound; none after its message for a name that nothing binds.
std::optional<size_t> BINDNAMES(std::string_view file, const ReferenceList& references, size_t next,
                                LabelTable& labels, const LabelTable& libraries);

// A library ready for its compile.
struct LibraryFile {
    std::string path;
    LargeText text;
};
// Enters the library of the reference at the address, in the run's table
// and in the including file's labels, then reads its file; none after its
// message when the file cannot be read.
std::optional<LibraryFile> OPENLIBRARY(const Reference& reference, int64_t address, LabelTable& labels,
                                       LabelTable& libraries);
