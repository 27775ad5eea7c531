#include "codes.h"
#include "rule_rows.h"

// LD: operand 1, the destination, selects one group of rules through its
// guard; the group's rules test operand 2, the source, only.

namespace {

// 40 + 8 x dst + src from a register.
Rules fromRegisters(Code dst)
{
    return EACH(kRegisters, [=](Code src) { return Rule{{}, {is(src.text)}, {B(0x40 + 8 * dst.code + src.code)}}; });
}

// 46 + 8 x dst from (HL), and behind the index prefix from an indexed operand.
Rules fromHLAndIndexed(Code dst)
{
    const uint8_t opcode = 0x46 + 8 * dst.code;
    return JOIN(
        Rule{{}, {is(kMemoryHL.text)}, {B(opcode)}},
        EACH(kIndexes, [=](Index x) { return Rule{{}, {begins(x.indexed)}, {B(x.prefix), B(opcode), d(2)}}; }));
}

// 06 + 8 x dst with the byte operand of anything else, parentheses included.
Rule immediateTo(Code dst) { return Rule{{}, {notBlank()}, {B(0x06 + 8 * dst.code), n8(2)}}; }

Group toA()
{
    return {is(kRegisterA.text), JOIN(
        fromRegisters(kRegisterA),
        Rule{{}, {is("I")}, {B(0xED), B(0x57)}},
        Rule{{}, {is("R")}, {B(0xED), B(0x5F)}},
        Rule{{}, {is("(BC)")}, {B(0x0A)}},
        Rule{{}, {is("(DE)")}, {B(0x1A)}},
        fromHLAndIndexed(kRegisterA),
        Rule{{}, {begins("(")}, {B(0x3A), nn(2)}},
        immediateTo(kRegisterA))};
}

Group toRegister(Code dst) { return {is(dst.text), JOIN(fromRegisters(dst), fromHLAndIndexed(dst), immediateTo(dst))}; }

// I, R, (BC) and (DE) take A alone.
Group onlyA(std::string_view dst, std::vector<Piece> bytes) { return {is(dst), {Rule{{}, {is("A")}, std::move(bytes)}}}; }

struct PairLoad {
    std::string_view pair;
    std::vector<Piece> fromMemory;  // LD pair,(nn)
    std::vector<Piece> immediate;   // LD pair,nn
    std::vector<Piece> toMemory;    // LD (nn),pair
};

std::vector<PairLoad> pairLoads()
{
    return {
        {"BC", {B(0xED), B(0x4B)}, {B(0x01)}, {B(0xED), B(0x43)}},
        {"DE", {B(0xED), B(0x5B)}, {B(0x11)}, {B(0xED), B(0x53)}},
        {"HL", {B(0x2A)}, {B(0x21)}, {B(0x22)}},
        {"SP", {B(0xED), B(0x7B)}, {B(0x31)}, {B(0xED), B(0x73)}},
        {"IX", {B(0xDD), B(0x2A)}, {B(0xDD), B(0x21)}, {B(0xDD), B(0x22)}},
        {"IY", {B(0xFD), B(0x2A)}, {B(0xFD), B(0x21)}, {B(0xFD), B(0x22)}},
    };
}

// SP alone also loads from HL, IX and IY; only those exact texts, so that
// a label such as HLTOP is still loaded as a word.
Rules stackPointerSources()
{
    return JOIN(
        Rule{{}, {is("HL")}, {B(0xF9)}},
        EACH(kIndexes, [](Index x) { return Rule{{}, {is(x.name)}, {B(x.prefix), B(0xF9)}}; }));
}

Group toPair(const PairLoad& load)
{
    return {is(load.pair), JOIN(
        load.pair == "SP" ? stackPointerSources() : Rules{},
        Rule{{}, {begins("(")}, THEN(load.fromMemory, nn(2))},
        Rule{{}, {notBlank()}, THEN(load.immediate, nn(2))})};
}

// (HL) and the indexed operands take a register (70 + src) or a byte (36);
// the displacement comes before the byte.
Group storeThroughHL()
{
    return {is(kMemoryHL.text), JOIN(
        EACH(kRegisters, [](Code src) { return Rule{{}, {is(src.text)}, {B(0x70 + src.code)}}; }),
        Rule{{}, {notBlank()}, {B(0x36), n8(2)}})};
}

Group storeIndexed(Index x)
{
    return {begins(x.indexed), JOIN(
        EACH(kRegisters, [=](Code src) { return Rule{{}, {is(src.text)}, {B(x.prefix), B(0x70 + src.code), d(1)}}; }),
        Rule{{}, {notBlank()}, {B(x.prefix), B(0x36), d(1), n8(2)}})};
}

// Any other destination in parentheses is a memory address; it takes A or
// a register pair, each named exactly.
Group storeToAddress(const std::vector<PairLoad>& loads)
{
    return {begins("("), JOIN(
        Rule{{}, {is("A")}, {B(0x32), nn(1)}},
        EACH(loads, [](const PairLoad& load) { return Rule{{}, {is(load.pair)}, THEN(load.toMemory, nn(1))}; }))};
}

Block load()
{
    const std::vector<PairLoad> loads = pairLoads();
    Block block{toA()};
    for (Code dst : kRegisters)
        if (dst.code != kRegisterA.code) block.push_back(toRegister(dst));
    block.push_back(onlyA("I", {B(0xED), B(0x47)}));
    block.push_back(onlyA("R", {B(0xED), B(0x4F)}));
    for (const PairLoad& pair : loads) block.push_back(toPair(pair));
    block.push_back(onlyA("(BC)", {B(0x02)}));
    block.push_back(onlyA("(DE)", {B(0x12)}));
    block.push_back(storeThroughHL());
    for (Index x : kIndexes) block.push_back(storeIndexed(x));
    block.push_back(storeToAddress(loads));
    return block;
}

}  // namespace

BlockTable LOADRULES() { return {{"LD", load()}}; }
