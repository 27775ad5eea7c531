/*
 * Checks push, pop and exchange encodings with no labels; EX AF,AF without the quote encodes like
 * EX AF,AF', and only the documented operand orders are accepted.
 */
#include <gtest/gtest.h>

#include "statement_run.h"

TEST(StackExchangeRules, PushPopAndExchanges)
{
    checkStatements({
        {"PUSH AF", "F5"},
        {"PUSH IX", "DD E5"},
        {"POP IY", "FD E1"},
        {"POP DE", "D1"},
        {"PUSH BC,DE", kNotRecognizedLine},
        {"POP B", kNotRecognizedLine},
        {"POP SP", kNotRecognizedLine},
        {"EX AF,AF'", "08"},
        {"EX AF,AF", "08"},
        {"EX DE,HL", "EB"},
        {"EX (SP),HL", "E3"},
        {"EX (SP),IX", "DD E3"},
        {"EX (SP),IY", "FD E3"},
        {"EX HL,(SP)", kNotRecognizedLine},
        {"EX DE", kNotRecognizedLine},
    }, labelsOf({}));
}
