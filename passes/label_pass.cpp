#include "assembler.h"
#include "encoder.h"

#include <algorithm>

namespace {

constexpr size_t kFirstRoom = size_t{4} << 20;

// One file's label pass in progress.
struct Pass {
    std::string_view file;
    LabelTable& labels;
    ReferenceList& references;
    int64_t counter;
};

bool alreadyDefined(const Pass& pass, const std::string& name, int64_t line)
{
    POSITIONMESSAGE(pass.file, std::string(msg::kAlreadyDefined) + UPPERCASE(name), line);
    return false;
}

// An EQU name into the file's labels, a DEFP name into the run's
// parameters: valued at once, with what was entered so far.
bool define(Pass& pass, int64_t line, const Statement& statement, bool parameter)
{
    if (ISBLANK(statement.label) || ISBLANK(statement.operand1) || !ISBLANK(statement.operand2)) {
        POSITIONMESSAGE(pass.file, msg::kNotRecognized, line);
        return false;
    }
    const std::string& name = *statement.label;
    if (FINDLABEL(RUN().parameters, name) || FINDLABEL(pass.labels, name)) return alreadyDefined(pass, name, line);
    int64_t value = GETVAL16(OP16(pass.file, *statement.operand1, &pass.labels, line));
    (parameter ? RUN().parameters : pass.labels).append(LabelEntry{name, value, line});
    return true;
}

void recordUses(Pass& pass, const OptText& operand, int64_t line)
{
    if (ISBLANK(operand)) return;
    VISITLABELNAMES(*operand, [&](std::string_view name) { pass.references.push_back(Reference{std::string(name), line}); });
}

// Any other statement: its label at the counter, the names its operands
// use, and its length.
bool measure(Pass& pass, int64_t line, const Statement& statement)
{
    if (!ISBLANK(statement.label)) {
        if (FINDLABEL(pass.labels, *statement.label)) return alreadyDefined(pass, *statement.label, line);
        pass.labels.append(LabelEntry{*statement.label, pass.counter, line});
    }
    recordUses(pass, statement.operand1, line);
    recordUses(pass, statement.operand2, line);
    auto bytes = GETSTMT(pass.file, pass.counter, statement.mnemonic, statement.operand1, statement.operand2, line,
                         nullptr, &pass.labels);
    if (!bytes) return false;
    pass.counter += static_cast<int64_t>(bytes->size());
    return true;
}

// Every parameter so far joins the file's labels; a name already there is
// reported at the line of its DEFP.
bool copyParameters(const Pass& pass)
{
    for (const LabelEntry& parameter : RUN().parameters.entries()) {
        if (FINDLABEL(pass.labels, parameter.name)) return alreadyDefined(pass, parameter.name, parameter.line);
        pass.labels.append(parameter);
    }
    return true;
}

}  // namespace

std::optional<int64_t> GETLABELS(std::string_view file, std::string_view text, int64_t start, LabelTable& labels,
                                 ReferenceList& references, StatementList& statements)
{
    Pass pass{file, labels, references, start};
    // Room made once, so the lists are seldom copied as they grow: the kept
    // statements are at most about as long as the text, and programs use a
    // name in fewer than one of every eight bytes. Pages never written cost
    // nothing, but room is address space all the same, so a text of mostly
    // comments gets no more than kFirstRoom of it; a list grows past that
    // as it fills.
    statements.reserve(std::min(text.size(), kFirstRoom));
    references.reserve(std::min(text.size() / 8, kFirstRoom / sizeof(Reference)));
    bool failed = false;
    auto visit = [&](int64_t line, const Statement& statement) {
        if (ISEXACTLYUPPER(statement.mnemonic, "END")) return false;
        statements.append(line, statement);
        const bool parameter = ISEXACTLYUPPER(statement.mnemonic, "DEFP");
        bool taken = parameter || ISEXACTLYUPPER(statement.mnemonic, "EQU") ? define(pass, line, statement, parameter)
                                                                            : measure(pass, line, statement);
        failed = !taken;
        return taken;
    };
    if (!SCANLINES(file, text, visit) || failed || !copyParameters(pass)) return std::nullopt;
    return pass.counter;
}
