#include "codes.h"
#include "rule_rows.h"

// Jumps, calls, restarts and returns. A condition name takes effect only
// with a target in operand 2; alone it is a label.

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
    };
}
