// The services that every level uses: texts and numbers, name tables, the
// run's state, the console with the run-ending stops, files, large buffers
// and the messages.
#pragma once

#include "console.h"
#include "files.h"
#include "large_buffer.h"
#include "messages.h"
#include "numbers.h"
#include "run_state.h"
#include "tables.h"
#include "text.h"
