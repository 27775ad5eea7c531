#include "scanner.h"

#include <array>
#include <optional>
#include <utility>

#include "console.h"
#include "keywords.h"
#include "messages.h"
#include "number_notations.h"

namespace {

constexpr std::nullopt_t absent = std::nullopt;

// The words of what is left of a line, separated by runs of SPACE, with
// its first comma counting as a SPACE: the first four of them, which are
// all that a statement takes, and their count (as SPLITWORDS counts: a
// line without words counts one).
struct Fields {
    std::array<std::string_view, 4> words;
    size_t count = 0;
};

Fields fieldsOf(std::string_view rest)
{
    const size_t comma = rest.find(',');
    auto separates = [&](size_t i) { return rest[i] == ' ' || i == comma; };
    Fields fields;
    size_t pos = 0;
    while (fields.count < fields.words.size()) {
        while (pos < rest.size() && separates(pos)) ++pos;
        if (pos == rest.size()) break;
        size_t end = pos;
        while (end < rest.size() && !separates(end)) ++end;
        fields.words[fields.count++] = rest.substr(pos, end - pos);
        pos = end;
    }
    if (fields.count == 0) fields.count = 1;
    return fields;
}

// Where the parts of a statement stand: slices of the line, or fixed texts.
using Part = std::optional<std::string_view>;
struct Parts {
    Part label;
    std::string_view mnemonic;
    Part operand1;
    Part operand2;
    bool keyword = true;  // whether the mnemonic is a keyword
};

// The parts that the field count gives, before the DEFM rewrite; none when
// the line is not recognized. The string part, when there is one, counts
// as the field after the words.
std::optional<Parts> byFieldCount(const Fields& fields, Part stringPart)
{
    auto field = [&](size_t n) { return fields.words[n - 1]; };
    auto keyword = [&](size_t n) { return ISOPCODE(field(n)); };
    auto stringOr = [&](size_t n) { return stringPart ? *stringPart : field(n); };

    // The columns: label, mnemonic, operand 1, operand 2.
    switch (fields.count + (stringPart ? 1 : 0)) {
    case 1:
        if (keyword(1)) return Parts{absent, field(1), absent, absent};
        return Parts{field(1), "DEFS", "0", absent};
    case 2:
        if (keyword(1)) return Parts{absent, field(1), stringOr(2), absent};
        if (keyword(2)) return Parts{field(1), field(2), absent, absent};
        return std::nullopt;
    case 3:
        if (keyword(2)) return Parts{field(1), field(2), stringOr(3), absent};
        if (keyword(1)) return Parts{absent, field(1), field(2), stringOr(3)};
        return std::nullopt;
    default:
        return Parts{field(1), field(2), field(3), stringOr(4), ISOPCODE(field(2))};
    }
}

// When the mnemonic's place holds no keyword, the line is DEFM text, like a
// real DEFM line: either way its operand is rebuilt in quoted from the raw
// line, out of what stands between its first and second double quote.
void rewriteAsDefm(Parts& parts, std::string_view line, std::string& quoted)
{
    if (parts.keyword && !ISEXACTLYUPPER(parts.mnemonic, "DEFM")) return;
    if (parts.label && ISEXACTLYUPPER(FIRSTBYTES(*parts.label, 4), "DEFM")) parts.label.reset();
    parts.mnemonic = "DEFM";
    quoted = "\"";
    quoted += WORDAT(line, 2, '"');
    quoted += '"';
    parts.operand1 = quoted;
    parts.operand2.reset();
}

// The statement's fields reuse what they hold already, so scanning line
// after line into one statement makes no new strings.
void assignOperand(OptText& field, Part part)
{
    ASSIGNTEXT(field, part);
    if (field && HASNUMBERNOTATION(*field)) *field = NUMBERNOTATIONS(*field);
}

}  // namespace

std::string_view REMOVECOMMENT(std::string_view line)
{
    bool inString = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') inString = !inString;
        else if (line[i] == ';' && !inString) return TRIMRIGHT(line.substr(0, i));
    }
    return line;
}

bool GETTOKENS(std::string_view file, std::string_view line, int64_t lineNumber, Statement& statement)
{
    auto reject = [&](std::string_view message) {
        POSITIONMESSAGE(file, message, lineNumber);
        return false;
    };
    if (ENDSWITH(line, ",")) return reject(msg::kNotRecognized);

    // With two or more commas a double quote is an ordinary character.
    std::string_view rest = line;
    Part stringPart;
    int64_t quote = FIRSTPOSITION("\"", line);
    if (quote > 0 && COUNTOCCURRENCES(",", line) <= 1) {
        if (!ENDSWITH(line, "\"")) return reject(msg::kUnterminatedString);
        stringPart = FROMPOSITION(line, quote);
        rest = FIRSTBYTES(line, quote - 1);
    }

    // Only the first comma separates the operands; the rest of a list stays
    // in operand 2 with its commas.
    std::optional<Parts> parts = byFieldCount(fieldsOf(rest), stringPart);
    if (!parts) return reject(msg::kNotRecognized);
    std::string quoted;
    rewriteAsDefm(*parts, line, quoted);
    ASSIGNTEXT(statement.label, parts->label);
    statement.mnemonic.assign(parts->mnemonic);
    assignOperand(statement.operand1, parts->operand1);
    assignOperand(statement.operand2, parts->operand2);
    return true;
}

bool SCANLINES(std::string_view file, std::string_view text, const StatementVisitor& visit)
{
    int64_t lineNumber = 0;
    Statement statement;
    bool scanned = true;
    VISITLINES(text, [&](std::string_view line) {
        ++lineNumber;
        std::string_view raw = REMOVECOMMENT(TRIMLINE(line));
        if (ISBLANK(raw)) return true;
        scanned = GETTOKENS(file, raw, lineNumber, statement);
        return scanned && visit(lineNumber, statement);
    });
    return scanned;
}
