// The statement encoder: keywords and literals, the expression evaluator,
// label names, operand encoders, the rule mechanism with its index and
// GETSTMT.
#pragma once

#include "expressions.h"
#include "keywords.h"
#include "label_names.h"
#include "literals.h"
#include "operands.h"
#include "rule_index.h"
#include "rules.h"
#include "statements.h"
