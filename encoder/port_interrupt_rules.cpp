#include "codes.h"
#include "rule_rows.h"

// The ports (IN, OUT) and the interrupt mode (IM).

namespace {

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

BlockTable PORTINTERRUPTRULES()
{
    return {
        {"IN", in()},
        {"OUT", out()},
        {"IM", im()},
    };
}
