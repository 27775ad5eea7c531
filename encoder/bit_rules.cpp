#include "codes.h"
#include "rule_rows.h"

// The CB page: each keyword has a base opcode, to which the bit number adds
// 8 x b and the target its register code. An indexed target puts the
// displacement third, between CB and the opcode.

namespace {

struct CbKeyword {
    std::string_view keyword;
    uint8_t base;
};

constexpr std::array<CbKeyword, 7> kShifts = {{
    {"RLC", 0x00}, {"RRC", 0x08}, {"RL", 0x10}, {"RR", 0x18}, {"SLA", 0x20}, {"SRA", 0x28}, {"SRL", 0x38},
}};
constexpr std::array<CbKeyword, 3> kBitOperations = {{{"BIT", 0x40}, {"RES", 0x80}, {"SET", 0xC0}}};

constexpr std::array<Code, 8> kBitNumbers = {{
    {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}, {"7", 7},
}};

// The rules for a target in the given operand; the other operand gets the
// test given.
Rules targets(int operand, OperandTest other, uint8_t opcode)
{
    auto rule = [=](OperandTest target, std::vector<Piece> bytes) {
        return operand == 1 ? Rule{{target}, {other}, std::move(bytes)} : Rule{{other}, {target}, std::move(bytes)};
    };
    return JOIN(
        EACH(kRegistersHL, [=](Code r) { return rule(is(r.text), {B(0xCB), B(opcode + r.code)}); }),
        EACH(kIndexes, [=](Index x) {
            return rule(begins(x.indexed), {B(x.prefix), B(0xCB), d(operand), B(opcode + kMemoryHL.code)});
        }));
}

// Rotates and shifts: the target alone.
Block shift(uint8_t base) { return PLAIN(targets(1, blank(), base)); }

// BIT, RES and SET: the bit number's guard, then the target in operand 2.
Block bitOperation(uint8_t base)
{
    return EACH(kBitNumbers, [=](Code b) { return Group{is(b.text), targets(2, any(), base + 8 * b.code)}; });
}

}  // namespace

BlockTable BITRULES()
{
    BlockTable table;
    for (CbKeyword k : kShifts) table.emplace_back(k.keyword, shift(k.base));
    for (CbKeyword k : kBitOperations) table.emplace_back(k.keyword, bitOperation(k.base));
    return table;
}
