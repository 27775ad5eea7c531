// The statement encoder: keywords and literals, the expression evaluator,
// label names, operand encoders, the rule mechanism and GETSTMT.
#pragma once

#include "expressions.h"
#include "keywords.h"
#include "label_names.h"
#include "literals.h"
#include "operands.h"
#include "rules.h"
#include "statements.h"
