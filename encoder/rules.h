// The rule mechanism: a rule block is an ordered list of encoding rules,
// each made of operand tests and a result of fixed bytes and encoder
// outputs. Blocks with operand guards hold several groups; the first group
// whose guard holds is the only one tried.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables.h"
#include "text.h"

// One statement as the rules see it: operands already upper-cased (but for
// those that begin with a double quote).
struct StatementInput {
    std::string_view file;
    int64_t address = 0;
    const OptText& operand1;
    const OptText& operand2;
    int64_t line = 0;
    const LabelTable* table = nullptr;  // absent in length-only mode
    const LabelTable* sofar = nullptr;  // the label pass's labels so far
};

enum class TestKind { Any, Is, Begins, NotBegins, Blank, NotBlank };

struct OperandTest {
    TestKind kind = TestKind::Any;
    std::string_view text;
};

constexpr OperandTest is(std::string_view text) { return {TestKind::Is, text}; }
constexpr OperandTest begins(std::string_view text) { return {TestKind::Begins, text}; }
constexpr OperandTest notBegins(std::string_view text) { return {TestKind::NotBegins, text}; }
constexpr OperandTest blank() { return {TestKind::Blank, {}}; }
constexpr OperandTest notBlank() { return {TestKind::NotBlank, {}}; }
constexpr OperandTest any() { return {}; }

inline bool HOLDS(const OperandTest& test, const OptText& operand)
{
    switch (test.kind) {
    case TestKind::Any: return true;
    case TestKind::Is: return ISEXACTLY(operand, test.text);
    case TestKind::Begins: return BEGINSWITH(operand, test.text);
    case TestKind::NotBegins: return !BEGINSWITH(operand, test.text);
    case TestKind::Blank: return ISBLANK(operand);
    case TestKind::NotBlank: return !ISBLANK(operand);
    }
    return false;
}

// An output that no operand encoder gives alone: BIN's byte, the zero bytes
// of DEFS and ORG. None after it has written its own message.
using CustomOutput = std::optional<std::string> (*)(const StatementInput&);

enum class PieceKind { Byte, Op8, Op16, Dsp, Jump, Port, Str, List8, List16, Custom };

struct Piece {
    PieceKind kind = PieceKind::Byte;
    uint8_t byte = 0;
    int operand = 0;  // 1 or 2
    CustomOutput custom = nullptr;
};

// Result pieces: fixed bytes and the encoders applied to operand 1 or 2.
constexpr Piece B(uint8_t byte) { return {PieceKind::Byte, byte, 0, nullptr}; }
constexpr Piece n8(int operand) { return {PieceKind::Op8, 0, operand, nullptr}; }
constexpr Piece nn(int operand) { return {PieceKind::Op16, 0, operand, nullptr}; }
constexpr Piece d(int operand) { return {PieceKind::Dsp, 0, operand, nullptr}; }
constexpr Piece e(int operand) { return {PieceKind::Jump, 0, operand, nullptr}; }
constexpr Piece p(int operand) { return {PieceKind::Port, 0, operand, nullptr}; }
constexpr Piece str(int operand) { return {PieceKind::Str, 0, operand, nullptr}; }
constexpr Piece list8(int operand) { return {PieceKind::List8, 0, operand, nullptr}; }
constexpr Piece list16(int operand) { return {PieceKind::List16, 0, operand, nullptr}; }
constexpr Piece custom(CustomOutput output) { return {PieceKind::Custom, 0, 0, output}; }

struct Rule {
    std::array<OperandTest, 2> operand1;  // at most two tests per operand
    std::array<OperandTest, 2> operand2;
    std::vector<Piece> result;
};

struct Group {
    OperandTest guard;  // on operand 1; Any for a block without guards
    std::vector<Rule> rules;
};

using Block = std::vector<Group>;
// A block of plain rules, without guards.
Block PLAIN(std::vector<Rule> rules);

// Keyword and rule block, as each group of rules exports them.
using BlockTable = std::vector<std::pair<std::string_view, Block>>;

enum class Outcome { Bytes, NotRecognized, Failed };
struct BlockResult {
    Outcome outcome = Outcome::NotRecognized;
    std::string bytes;
};

// A block made ready to run, in rule_index.h.
class IndexedBlock;
// The bytes of the first rule that holds: the groups in order, and of them
// only the first whose guard holds; in it the rules in order. The pieces of
// that rule are computed left to right.
BlockResult RUNBLOCK(const IndexedBlock& block, const StatementInput& input);

// The rule blocks, one table per group of keywords, made when asked for.
BlockTable DIRECTIVERULES();
BlockTable NOOPERANDRULES();
BlockTable ARITHMETICRULES();
BlockTable LOADRULES();
BlockTable JUMPRULES();
BlockTable STACKEXCHANGERULES();
BlockTable PORTINTERRUPTRULES();
BlockTable BITRULES();
// The tables of the instructions: every table but the directives'.
inline constexpr std::array<BlockTable (*)(), 7> kInstructionRules = {
    NOOPERANDRULES, ARITHMETICRULES, LOADRULES, JUMPRULES, STACKEXCHANGERULES, PORTINTERRUPTRULES, BITRULES,
};
