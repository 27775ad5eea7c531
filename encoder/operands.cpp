/*
 * Turns one operand's text into its bytes: a byte, a low-byte-first word, a displacement, a
 * relative jump, a port or a string. Without a label table each encoder gives zero bytes of the
 * final length, so a pass can measure a statement before labels are known. A quoted operand is
 * copied as its text either way. Values come from literals or label expressions, and a value out
 * of range ends the run.
 */
#include "operands.h"

#include "literals.h"
#include "messages.h"
#include "operand_values.h"
#include "run_state.h"
#include "text.h"

namespace {

// Drops the final byte, such as the closing parenthesis of an indexed operand.
std::string_view withoutLast(std::string_view text) { return FIRSTBYTES(text, static_cast<int64_t>(text.size()) - 1); }

// The distance from the byte after a two-byte jump to its target; a real
// only for addresses far beyond any program.
Number distance(int64_t target, int64_t address)
{
    int64_t next = 0, difference = 0;
    // Computes next = address + 2, then target - next. If either step overflows, the double result
    // falls far outside -128 to 127 and is reported with its value. For example, address 100 and
    // target 90 give -12.
    if (!__builtin_add_overflow(address, 2, &next) && !__builtin_sub_overflow(target, next, &difference))
        return Number::Integer(difference);
    return Number::Real(static_cast<double>(target) - static_cast<double>(address) - 2.0);
}

}  // namespace

std::string OP8(std::string_view file, std::string_view text, const LabelTable* table, int64_t line)
{
    // A string is checked before the table, because its length is its own text.
    if (BEGINSWITH(text, "\"")) return OPSTR(file, text, line);
    if (!table) return std::string(1, '\0');
    // A literal above 255 stops the run rather than being wrapped.
    if (auto literal = READLITERAL(text)) return BYTECHAR(LITERALATMOST(file, *literal, 255, line));
    Number value = EXPRESSIONVALUE(file, text, nullptr, *table, line);
    // A negative value gets 256 added: -1 gives 255, while -300 gives -44 and stops the run.
    return BYTECHAR(WRAPPED(file, SHOWNTEXT(text), value, 256, line));
}

std::string OP16(std::string_view file, std::string_view text, const LabelTable* table, int64_t line)
{
    if (!table) return std::string(2, '\0');
    // An outer parenthesis pair is dropped, so "(1234)" encodes 1234.
    std::string_view inner = SHOWNTEXT(text);
    if (auto literal = READLITERAL(inner)) return WORDOF(LITERALATMOST(file, *literal, 65535, line));
    // Parameters are searched before the label table.
    Number value = EXPRESSIONVALUE(file, inner, &RUN().parameters, *table, line);
    return WORDOF(WRAPPED(file, SHOWNTEXT(inner), value, 65536, line));
}

std::string OPDSP(std::string_view file, std::string_view text, const LabelTable* table, int64_t line)
{
    std::string_view displacement = withoutLast(FROMPOSITION(text, 4));
    Number leading = LEADINGNUMBER(displacement);
    // Checked before the table test, so a leading number out of range fails in the length pass
    // too.
    if (leading.above(127) || leading.below(-128)) OPERANDERROR(file, {msg::kDisplacementOutOfRange}, line);
    if (!table || BEGINSWITH(displacement, "\"")) return OP8(file, displacement, table, line);
    // The value itself must fit a signed byte, whatever its notation.
    auto literal = READLITERAL(displacement);
    Number value = literal ? *literal : EXPRESSIONVALUE(file, displacement, nullptr, *table, line);
    // The whole value must fit a signed byte before it wraps, so -3 becomes 253.
    if (value.above(127) || value.below(-128)) OPERANDERROR(file, {msg::kDisplacementOutOfRange}, line);
    return BYTECHAR(WRAPPED(file, SHOWNTEXT(displacement), value, 256, line));
}

std::string OPSTR(std::string_view file, std::string_view text, int64_t line)
{
    if (!ENDSWITH(text, "\"")) OPERANDERROR(file, {msg::kUnterminatedString}, line);
    return std::string(WITHOUTENDS(text));
}

std::string OPPRT(std::string_view file, std::string_view text, const LabelTable* table, int64_t line)
{
    // The outer pair is dropped and the inside is encoded as one byte.
    return OP8(file, WITHOUTENDS(text), table, line);
}

std::string OPJRL(std::string_view file, int64_t address, std::string_view text, const LabelTable* table, int64_t line)
{
    if (!table) return std::string(1, '\0');
    // A number is the jump byte itself, not a target.
    if (auto literal = READLITERAL(text)) return BYTECHAR(LITERALATMOST(file, *literal, 255, line));
    // The target must be a single label name, not an expression.
    int64_t at = FINDLABEL(*table, text);
    if (!at) OPERANDERROR(file, {msg::kUndefinedLabel, UPPERCASE(text)}, line);
    Number jump = distance(table->at(at).value, address);
    // For example, address 256 and target 250 give 250 - 258 = -8, which is within range.
    if (jump.below(-128) || jump.above(127))
        OPERANDERROR(file, {msg::kJumpOutOfRange, UPPERCASE(text), msg::kEquals, DECIMALTEXT(jump)}, line);
    return BYTECHAR(jump);
}

int64_t GETVAL16(std::string_view word)
{
    // A missing byte counts as 0, and the cast through unsigned char keeps bytes above 127
    // positive. For example, "\x34\x12" gives 4660.
    auto byte = [&](size_t i) { return i < word.size() ? static_cast<int64_t>(static_cast<unsigned char>(word[i])) : 0; };
    return byte(0) + 256 * byte(1);
}

std::string WORDOF(const Number& value)
{
    uint64_t bits = LOWBITS(value, 16);
    // For example, 4660 gives 0x34 then 0x12.
    return {static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
}
