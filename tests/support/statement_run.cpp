#include "statement_run.h"

#include <gtest/gtest.h>

#include "messages.h"
#include "rules.h"
#include "sandbox.h"
#include "text.h"

namespace {

const std::string FILENAME = "prog.asm";

std::string messageOf(std::string_view text) { return "\nPROG.ASM: " + std::string(text) + " at line 7\n"; }

OptText entryForm(const OptText& operand)
{
    if (!operand || BEGINSWITH(*operand, "\"")) return operand;
    return UPPERCASE(*operand);
}

std::optional<std::string> encode(const std::string& mnemonic, const OptText& op1, const OptText& op2,
                                  const LabelTable* table, const LabelTable* sofar)
{
    const std::string keyword = UPPERCASE(mnemonic);
    const OptText first = entryForm(op1);
    const OptText second = entryForm(op2);
    for (const BlockTable& blocks : {ARITHMETICRULES(), LOADRULES(), JUMPRULES(), BITRULES()})
        for (const auto& [name, block] : blocks) {
            if (name != keyword) continue;
            BlockResult result =
                RUNBLOCK(block, StatementInput{FILENAME, STATEMENTADDRESS, first, second, 7, table, sofar});
            if (result.outcome == Outcome::Bytes) return result.bytes;
            if (result.outcome == Outcome::Failed) return std::nullopt;
        }
    POSITIONMESSAGE(FILENAME, msg::NOT_RECOGNIZED, 7);
    return std::nullopt;
}

}  // namespace

StatementRun runStatement(const std::string& statement, const LabelTable* table)
{
    const size_t space = statement.find(' ');
    const std::string mnemonic = statement.substr(0, space);
    OptText op1, op2;
    if (space != std::string::npos) {
        const std::string operands = statement.substr(space + 1);
        const size_t comma = operands.find(',');
        op1 = operands.substr(0, comma);
        if (comma != std::string::npos) op2 = operands.substr(comma + 1);
    }
    const LabelTable sofar;
    CapturedRun run;
    StatementRun result;
    result.stop = stopOf([&] { result.bytes = encode(mnemonic, op1, op2, table, table ? nullptr : &sofar); });
    result.output = run.output();
    return result;
}

void checkStatements(const std::vector<StatementCase>& cases, const LabelTable& labels)
{
    for (const StatementCase& c : cases) {
        const StatementRun code = runStatement(c.statement, &labels);
        const StatementRun length = runStatement(c.statement, nullptr);
        if (c.expected == NOTRECOGNIZED) {
            EXPECT_FALSE(code.bytes) << c.statement;
            EXPECT_EQ(code.output, messageOf(msg::NOT_RECOGNIZED)) << c.statement;
            EXPECT_FALSE(length.bytes) << c.statement << " in the label pass";
            EXPECT_EQ(length.output, messageOf(msg::NOT_RECOGNIZED)) << c.statement << " in the label pass";
            continue;
        }
        EXPECT_EQ(code.output + toHex(code.bytes.value_or("")), c.expected) << c.statement;
        EXPECT_EQ(length.output, "") << c.statement << " in the label pass";
        EXPECT_EQ(length.bytes.value_or("").size(), hexBytes(c.expected).size()) << c.statement << " in the label pass";
    }
}

void checkStops(const std::vector<StoppingCase>& cases, const LabelTable& labels)
{
    for (const StoppingCase& c : cases) {
        const StatementRun length = runStatement(c.statement, nullptr);
        if (c.length < 0) {
            EXPECT_EQ(length.stop, Stop::Program) << c.statement << " in the label pass";
            EXPECT_EQ(length.output, messageOf(c.message)) << c.statement << " in the label pass";
            continue;
        }
        EXPECT_EQ(static_cast<int64_t>(length.bytes.value_or("").size()), c.length) << c.statement << " in the label pass";
        const StatementRun code = runStatement(c.statement, &labels);
        EXPECT_EQ(code.stop, Stop::Program) << c.statement;
        EXPECT_EQ(code.output, messageOf(c.message)) << c.statement;
    }
}

LabelTable labelsOf(const std::vector<std::pair<std::string, int64_t>>& entries)
{
    LabelTable table;
    for (const auto& [name, value] : entries) table.append({name, value, 1});
    return table;
}
