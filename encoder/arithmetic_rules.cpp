#include "codes.h"
#include "rule_rows.h"

// The 8-bit operations are built from one base opcode each: the register
// form is base + r, the indexed form base + 6 behind the index prefix, the
// immediate form base + 46 with the byte operand. Each keyword accepts its
// own set of forms, so each block lists its rows itself.

namespace {

constexpr uint8_t kAddBase = 0x80;
constexpr uint8_t kAdcBase = 0x88;
constexpr uint8_t kSubBase = 0x90;
constexpr uint8_t kSbcBase = 0x98;
constexpr uint8_t kAndBase = 0xA0;
constexpr uint8_t kXorBase = 0xA8;
constexpr uint8_t kOrBase = 0xB0;
constexpr uint8_t kCpBase = 0xB8;

constexpr uint8_t indexedOf(uint8_t base) { return base + kMemoryHL.code; }
constexpr uint8_t immediateOf(uint8_t base) { return base + 0x46; }

// A,r for every register and (HL).
Rules withA(uint8_t base)
{
    return EACH(kRegistersHL, [=](Code r) { return Rule{{is("A")}, {is(r.text)}, {B(base + r.code)}}; });
}

// r alone, for the registers given.
template <typename Registers>
Rules alone(const Registers& registers, uint8_t base)
{
    return EACH(registers, [=](Code r) { return Rule{{is(r.text)}, {blank()}, {B(base + r.code)}}; });
}

// A,(IX+d) and A,(IY+d).
Rules withAIndexed(uint8_t base)
{
    return EACH(kIndexes, [=](Index x) {
        return Rule{{is("A")}, {begins(x.indexed)}, {B(x.prefix), B(indexedOf(base)), d(2)}};
    });
}

// (IX+d) and (IY+d) alone.
Rules indexedAlone(uint8_t opcode)
{
    return EACH(kIndexes, [=](Index x) {
        return Rule{{begins(x.indexed)}, {blank()}, {B(x.prefix), B(opcode), d(1)}};
    });
}

// dst,BC dst,DE dst,dst dst,SP: the prefix bytes, then base + 16 x p, where
// an index register as dst also stands in HL's place in the sources.
Rules pairSums(std::string_view dst, const std::vector<Piece>& prefix, uint8_t base)
{
    return EACH(kPairs, [&](Code p) {
        std::string_view source = p.code == kHLPair ? dst : p.text;
        return Rule{{is(dst)}, {is(source)}, THEN(prefix, B(base + 16 * p.code))};
    });
}

Block add()
{
    return PLAIN(JOIN(
        withA(kAddBase),
        alone(kRegistersHL, kAddBase),
        withAIndexed(kAddBase),
        Rule{{is("A")}, {notBlank(), notBegins("(")}, {B(immediateOf(kAddBase)), n8(2)}},
        pairSums("HL", {}, 0x09),
        pairSums("IX", {B(0xDD)}, 0x09),
        pairSums("IY", {B(0xFD)}, 0x09),
        // Whatever is left, unless operand 2 begins with "(": the immediate of operand 1.
        Rule{{notBlank()}, {notBegins("(")}, {B(immediateOf(kAddBase)), n8(1)}}));
}

Block adc()
{
    return PLAIN(JOIN(
        withA(kAdcBase),
        alone(std::array{kRegisterA, kMemoryHL}, kAdcBase),
        withAIndexed(kAdcBase),
        Rule{{is("A")}, {notBlank(), notBegins("(")}, {B(immediateOf(kAdcBase)), n8(2)}},
        pairSums("HL", {B(0xED)}, 0x4A)));
}

Block sub()
{
    return PLAIN(JOIN(
        withA(kSubBase),
        alone(kRegistersHL, kSubBase),
        indexedAlone(indexedOf(kSubBase)),
        // Operand 2 may begin with "(": it is then an expression.
        Rule{{is("A")}, {notBlank()}, {B(immediateOf(kSubBase)), n8(2)}},
        Rule{{notBlank()}, {blank()}, {B(immediateOf(kSubBase)), n8(1)}}));
}

Block sbc()
{
    return PLAIN(JOIN(
        withA(kSbcBase),
        alone(std::array{kMemoryHL}, kSbcBase),
        withAIndexed(kSbcBase),
        Rule{{is("A")}, {notBlank()}, {B(immediateOf(kSbcBase)), n8(2)}},
        pairSums("HL", {B(0xED)}, 0x42)));
}

// AND, XOR, OR and CP take operand 1 alone.
Block logic(uint8_t base)
{
    return PLAIN(JOIN(
        alone(kRegistersHL, base),
        indexedAlone(indexedOf(base)),
        Rule{{notBlank()}, {blank()}, {B(immediateOf(base)), n8(1)}}));
}

// INC and DEC: r8 + 8 x r for the 8-bit forms, pair + 16 x p for the pairs.
Block step(uint8_t r8, uint8_t pair)
{
    return PLAIN(JOIN(
        EACH(kRegistersHL, [=](Code r) { return Rule{{is(r.text)}, {blank()}, {B(r8 + 8 * r.code)}}; }),
        indexedAlone(r8 + 8 * kMemoryHL.code),
        EACH(kPairs, [=](Code p) { return Rule{{is(p.text)}, {blank()}, {B(pair + 16 * p.code)}}; }),
        EACH(kIndexes, [=](Index x) { return Rule{{is(x.name)}, {blank()}, {B(x.prefix), B(pair + 16 * kHLPair)}}; })));
}

}  // namespace

BlockTable ARITHMETICRULES()
{
    return {
        {"ADD", add()},
        {"ADC", adc()},
        {"SUB", sub()},
        {"SBC", sbc()},
        {"AND", logic(kAndBase)},
        {"XOR", logic(kXorBase)},
        {"OR", logic(kOrBase)},
        {"CP", logic(kCpBase)},
        {"INC", step(0x04, 0x03)},
        {"DEC", step(0x05, 0x0B)},
    };
}
