/*
 * Feeds statement texts to GETSTMT and records the bytes, the messages and how it stopped, then
 * checks tables of such statements. Each check runs a case once with the label table (the code
 * pass) and once with null (the label pass), and holds the two passes to the same length.
 */
#include "statement_run.h"

#include <gtest/gtest.h>

#include "messages.h"
#include "sandbox.h"
#include "statements.h"

namespace {

const std::string kFileName = "prog.asm";

std::string messageOf(std::string_view text) { return "\nPROG.ASM: " + std::string(text) + " at line 7\n"; }

}  // namespace

StatementRun runStatement(const std::string& statement, const LabelTable* table)
{
    // Only the first space and the first comma split the text: "LD A,(IX+5)" gives LD, A and
    // (IX+5). A text without a space leaves both operands empty, and operand 2 keeps any later
    // commas.
    const size_t space = statement.find(' ');
    const std::string mnemonic = statement.substr(0, space);
    OptText op1, op2;
    if (space != std::string::npos) {
        const std::string operands = statement.substr(space + 1);
        const size_t comma = operands.find(',');
        op1 = operands.substr(0, comma);
        if (comma != std::string::npos) op2 = operands.substr(comma + 1);
    }
    // The label pass gets this empty table in place of the label table.
    const LabelTable sofar;
    CapturedRun run;
    StatementRun result;
    result.stop = stopOf([&] {
        result.bytes = GETSTMT(kFileName, kStatementAddress, mnemonic, op1, op2, 7, table, table ? nullptr : &sofar);
    });
    result.output = run.output();
    return result;
}

void checkStatements(const std::vector<StatementCase>& cases, const LabelTable& labels)
{
    for (const StatementCase& c : cases) {
        const StatementRun code = runStatement(c.statement, &labels);
        const StatementRun length = runStatement(c.statement, nullptr);
        if (c.expected == kNotRecognizedLine) {
            EXPECT_FALSE(code.bytes) << c.statement;
            EXPECT_EQ(code.output, messageOf(msg::kNotRecognized)) << c.statement;
            EXPECT_FALSE(length.bytes) << c.statement << " in the label pass";
            EXPECT_EQ(length.output, messageOf(msg::kNotRecognized)) << c.statement << " in the label pass";
            continue;
        }
        // Any message comes before the hex of the bytes, so an expected text of hex pairs alone
        // also demands that the code pass write nothing.
        EXPECT_EQ(code.output + toHex(code.bytes.value_or("")), c.expected) << c.statement;
        EXPECT_EQ(length.output, "") << c.statement << " in the label pass";
        EXPECT_EQ(length.bytes.value_or("").size(), hexBytes(c.expected).size()) << c.statement << " in the label pass";
    }
}

void checkStops(const std::vector<StoppingCase>& cases, const LabelTable& labels)
{
    for (const StoppingCase& c : cases) {
        const StatementRun length = runStatement(c.statement, nullptr);
        // A negative length means the label pass itself stops, so the code pass is not run for
        // that case.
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
