/*
 * Checks port and interrupt-mode encodings against expected hex with no labels; a numeric port
 * takes only A, and IM 10 and IM 0x2 are expected to encode as IM 1 and IM 0.
 */
#include <gtest/gtest.h>

#include "statement_run.h"

TEST(PortInterruptRules, PortsAndInterruptMode)
{
    checkStatements({
        {"IN A,(C)", "ED 78"},
        {"IN L,(C)", "ED 68"},
        {"IN A,(254)", "DB FE"},
        {"OUT (C),A", "ED 79"},
        {"OUT (C),H", "ED 61"},
        {"OUT (254),A", "D3 FE"},
        {"IN B,(254)", kNotRecognizedLine},
        {"OUT (254),B", kNotRecognizedLine},
        {"IM 0", "ED 46"},
        {"IM 1", "ED 56"},
        {"IM 2", "ED 5E"},
        {"IM 10", "ED 56"},
        {"IM 0x2", "ED 46"},
        {"IM", kNotRecognizedLine},
        {"IM 1,2", kNotRecognizedLine},
    }, labelsOf({}));
}
