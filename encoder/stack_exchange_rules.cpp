#include "codes.h"
#include "rule_rows.h"

// The stack (PUSH, POP) and the exchanges (EX).

namespace {

// PUSH and POP: base + 16 x p, and the index registers in HL's place.
Block stack(uint8_t base)
{
    return PLAIN(JOIN(
        EACH(kStackPairs, [=](Code p) { return Rule{{is(p.text)}, {blank()}, {B(base + 16 * p.code)}}; }),
        EACH(kIndexes, [=](Index x) { return Rule{{is(x.name)}, {blank()}, {B(x.prefix), B(base + 16 * kHLPair)}}; })));
}

Block ex()
{
    return PLAIN(JOIN(
        Rule{{is("DE")}, {is("HL")}, {B(0xEB)}},
        Rule{{is("AF")}, {is("AF")}, {B(0x08)}},
        Rule{{is("AF")}, {is("AF'")}, {B(0x08)}},
        Rule{{is("(SP)")}, {is("HL")}, {B(0xE3)}},
        EACH(kIndexes, [](Index x) { return Rule{{is("(SP)")}, {is(x.name)}, {B(x.prefix), B(0xE3)}}; })));
}

}  // namespace

BlockTable STACKEXCHANGERULES()
{
    return {
        {"PUSH", stack(0xC5)},
        {"POP", stack(0xC1)},
        {"EX", ex()},
    };
}
