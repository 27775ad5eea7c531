#include "scanner.h"

#include <optional>
#include <utility>
#include <vector>

#include "console.h"
#include "keywords.h"
#include "messages.h"
#include "number_notations.h"

namespace {

constexpr std::nullopt_t absent = std::nullopt;

// The statement that the field count gives, before the DEFM rewrite; none
// when the line is not recognized. The string part, when there is one,
// counts as the field after the words.
std::optional<Statement> byFieldCount(const std::vector<std::string_view>& words, const OptText& stringPart)
{
    auto field = [&](size_t n) { return n <= words.size() ? words[n - 1] : std::string_view(); };
    auto text = [&](size_t n) { return std::string(field(n)); };
    auto keyword = [&](size_t n) { return ISOPCODE(field(n)); };
    auto stringOr = [&](size_t n) { return stringPart ? *stringPart : text(n); };

    // The columns: label, mnemonic, operand 1, operand 2.
    switch (words.size() + (stringPart ? 1 : 0)) {
    case 1:
        if (keyword(1)) return Statement{absent, text(1), absent, absent};
        return Statement{text(1), "DEFS", "0", absent};
    case 2:
        if (keyword(1)) return Statement{absent, text(1), stringOr(2), absent};
        if (keyword(2)) return Statement{text(1), text(2), absent, absent};
        return std::nullopt;
    case 3:
        if (keyword(2)) return Statement{text(1), text(2), stringOr(3), absent};
        if (keyword(1)) return Statement{absent, text(1), text(2), stringOr(3)};
        return std::nullopt;
    default:
        return Statement{text(1), text(2), text(3), stringOr(4)};
    }
}

// A line whose would-be mnemonic is no keyword, and every DEFM line, takes
// its text from between the first two double quotes of the line as written.
void rewriteAsDefm(Statement& statement, std::string_view line)
{
    if (ISOPCODE(statement.mnemonic) && UPPERCASE(statement.mnemonic) != "DEFM") return;
    if (statement.label && UPPERCASE(FIRSTBYTES(*statement.label, 4)) == "DEFM") statement.label.reset();
    statement.mnemonic = "DEFM";
    std::string quoted = "\"";
    quoted += WORDAT(line, 2, '"');
    quoted += '"';
    statement.operand1 = std::move(quoted);
    statement.operand2.reset();
}

void rewriteNumberNotations(Statement& statement)
{
    for (OptText* operand : {&statement.operand1, &statement.operand2})
        if (!ISBLANK(*operand)) *operand = NUMBERNOTATIONS(**operand);
}

}  // namespace

std::string REMOVECOMMENT(std::string_view line)
{
    bool inString = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') inString = !inString;
        else if (line[i] == ';' && !inString) return TRIMRIGHT(line.substr(0, i));
    }
    return std::string(line);
}

bool GETTOKENS(std::string_view file, std::string_view line, int64_t lineNumber, Statement& statement)
{
    auto reject = [&](std::string_view message) {
        POSITIONMESSAGE(file, message, lineNumber);
        return false;
    };
    if (ENDSWITH(line, ",")) return reject(msg::NOT_RECOGNIZED);

    // With two or more commas a double quote is an ordinary character.
    std::string_view rest = line;
    OptText stringPart;
    int64_t quote = FIRSTPOSITION("\"", line);
    if (quote > 0 && COUNTOCCURRENCES(",", line) <= 1) {
        if (!ENDSWITH(line, "\"")) return reject(msg::UNTERMINATED_STRING);
        stringPart = std::string(FROMPOSITION(line, quote));
        rest = FIRSTBYTES(line, quote - 1);
    }

    // Only the first comma separates the operands; the rest of a list stays
    // in operand 2 with its commas.
    std::string left = REPLACEFIRST(rest, ",", " ");
    std::optional<Statement> parts = byFieldCount(WORDS(left), stringPart);
    if (!parts) return reject(msg::NOT_RECOGNIZED);
    rewriteAsDefm(*parts, line);
    rewriteNumberNotations(*parts);
    statement = std::move(*parts);
    return true;
}

bool SCANLINES(std::string_view file, std::string_view text, const StatementVisitor& visit)
{
    int64_t lineNumber = 0;
    for (std::string_view line : SPLITLINES(text)) {
        ++lineNumber;
        std::string raw = REMOVECOMMENT(TRIMLINE(line));
        if (ISBLANK(raw)) continue;
        Statement statement;
        if (!GETTOKENS(file, raw, lineNumber, statement)) return false;
        if (!visit(lineNumber, statement)) break;
    }
    return true;
}
