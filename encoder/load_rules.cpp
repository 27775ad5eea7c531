#include "rules.h"

// Placeholder until this group's rule blocks are written.
BlockTable LOADRULES() { return {}; }
