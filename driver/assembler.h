// The assembler driver: the run, the passes, libraries, tape image,
// opener and label listing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "console.h"
#include "files.h"
#include "messages.h"
#include "numbers.h"
#include "tables.h"
#include "text.h"

// One run from the banner to the exit code, which it returns.
int MAIN(const OptText& source, const OptText& option);
