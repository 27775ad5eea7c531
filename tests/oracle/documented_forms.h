// The documented Z80 instruction forms in keldo's dialect, written down as
// data of their own, apart from the rule tables: the list that the sweep
// runs and that the rules must accept exactly.
#pragma once

#include <vector>

#include "forms.h"

// Every row with its operand classes expanded to the same representative
// operands that instructionForms gives.
std::vector<Form> documentedForms();
