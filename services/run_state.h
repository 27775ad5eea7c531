// The state of the one run of a process: its exit code, the DEFP
// parameters that every file shares, and where the output goes. Tests and
// the fuzzer reset it and point the output elsewhere.
#pragma once

#include <ostream>

#include "tables.h"

struct Run {
    int exitCode = 1;
    LabelTable parameters;  // DEFP names, shared by every file of the run
    std::ostream* out = nullptr;  // standard output when null
};
Run& RUN();
