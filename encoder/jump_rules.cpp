#include "codes.h"
#include "rule_rows.h"

// Jumps, calls, restarts, returns, stack, exchange, ports and interrupt
// mode. A condition name takes effect only with a target in operand 2;
// alone it is a label.

namespace {

// base + 8 x cc, then the output made of operand 2.
template <typename Conditions>
Rules conditional(const Conditions& conditions, uint8_t base, Piece target)
{
    return EACH(conditions, [=](Code cc) { return Rule{{is(cc.text)}, {notBlank()}, {B(base + 8 * cc.code), target}}; });
}

Block jp()
{
    return PLAIN(JOIN(
        conditional(kConditions, 0xC2, nn(2)),
        Rule{{is("(HL)")}, {blank()}, {B(0xE9)}},
        Rule{{is("(IX)")}, {blank()}, {B(0xDD), B(0xE9)}},
        Rule{{is("(IY)")}, {blank()}, {B(0xFD), B(0xE9)}},
        Rule{{notBlank()}, {blank()}, {B(0xC3), nn(1)}}));
}

Block jr()
{
    return PLAIN(JOIN(
        conditional(kRelativeConditions, 0x20, e(2)),
        Rule{{notBlank()}, {blank()}, {B(0x18), e(1)}}));
}

Block djnz() { return PLAIN({Rule{{notBlank()}, {blank()}, {B(0x10), e(1)}}}); }

Block call()
{
    return PLAIN(JOIN(
        conditional(kConditions, 0xC4, nn(2)),
        Rule{{notBlank()}, {blank()}, {B(0xCD), nn(1)}}));
}

// C7 + the restart address, named by its exact decimal text.
constexpr std::array<Code, 8> kRestarts = {{
    {"0", 0x00}, {"8", 0x08}, {"16", 0x10}, {"24", 0x18}, {"32", 0x20}, {"40", 0x28}, {"48", 0x30}, {"56", 0x38},
}};

Block rst()
{
    return PLAIN(EACH(kRestarts, [](Code address) { return Rule{{is(address.text)}, {blank()}, {B(0xC7 + address.code)}}; }));
}

// A conditional return does not look at operand 2.
Block ret()
{
    return PLAIN(JOIN(
        EACH(kConditions, [](Code cc) { return Rule{{is(cc.text)}, {}, {B(0xC0 + 8 * cc.code)}}; }),
        Rule{{blank()}, {blank()}, {B(0xC9)}}));
}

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

// The register forms through (C) come first, so (C) is never a port.
Block in()
{
    return PLAIN(JOIN(
        EACH(kRegisters, [](Code r) { return Rule{{is(r.text)}, {is("(C)")}, {B(0xED), B(0x40 + 8 * r.code)}}; }),
        Rule{{is("A")}, {begins("(")}, {B(0xDB), p(2)}}));
}

Block out()
{
    return PLAIN(JOIN(
        EACH(kRegisters, [](Code r) { return Rule{{begins("(C)")}, {is(r.text)}, {B(0xED), B(0x41 + 8 * r.code)}}; }),
        Rule{{begins("(")}, {is("A")}, {B(0xD3), p(1)}}));
}

// Only the first character of the mode counts.
Block im()
{
    return PLAIN({
        Rule{{begins("0")}, {blank()}, {B(0xED), B(0x46)}},
        Rule{{begins("1")}, {blank()}, {B(0xED), B(0x56)}},
        Rule{{begins("2")}, {blank()}, {B(0xED), B(0x5E)}},
    });
}

}  // namespace

BlockTable JUMPRULES()
{
    return {
        {"JP", jp()},
        {"JR", jr()},
        {"DJNZ", djnz()},
        {"CALL", call()},
        {"RST", rst()},
        {"RET", ret()},
        {"PUSH", stack(0xC5)},
        {"POP", stack(0xC1)},
        {"EX", ex()},
        {"IN", in()},
        {"OUT", out()},
        {"IM", im()},
    };
}
