#include "console.h"
#include "messages.h"
#include "numbers.h"
#include "operands.h"
#include "rules.h"

namespace {

// BIN: the operand's leading 0 and 1 digits read as binary, then checked
// and encoded like any 8-bit operand.
std::optional<std::string> binaryByte(const StatementInput& in)
{
    return OP8(in.file, DECIMALTEXT(BINARYVALUE(TEXTOF(in.operand1))), in.table, in.line);
}

// The counts of DEFS and ORG are real values in both passes: the label pass
// has no table yet and reads the labels entered so far.
int64_t countOf(const StatementInput& in)
{
    return GETVAL16(OP16(in.file, TEXTOF(in.operand1), in.table ? in.table : in.sofar, in.line));
}

std::optional<std::string> reserve(const StatementInput& in) { return ZEROBYTES(countOf(in)); }

// ORG only moves forwards: the zero bytes up to the target.
std::optional<std::string> moveTo(const StatementInput& in)
{
    int64_t target = countOf(in);
    if (in.address > target) {
        POSITIONMESSAGE(in.file, msg::kInvalidOrg, in.line);
        return std::nullopt;
    }
    return ZEROBYTES(target - in.address);
}

// The one form of a directive with a single operand.
Block single(std::vector<Piece> result) { return PLAIN({{{notBlank()}, {blank()}, std::move(result)}}); }

}  // namespace

BlockTable DIRECTIVERULES()
{
    return {
        {"BIN", single({custom(binaryByte)})},
        {"DEFB", PLAIN({
                     {{notBlank()}, {blank()}, {n8(1)}},
                     {{notBlank()}, {notBlank()}, {n8(1), list8(2)}},
                 })},
        {"DEFM", single({str(1)})},
        {"DEFP", single({})},
        {"DEFS", single({custom(reserve)})},
        {"DEFW", PLAIN({
                     {{notBlank()}, {blank()}, {nn(1)}},
                     {{notBlank()}, {notBlank()}, {nn(1), list16(2)}},
                 })},
        {"EQU", single({})},
        {"ORG", single({custom(moveTo)})},
    };
}
