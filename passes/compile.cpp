#include "assembler.h"
#include "libraries.h"

#include <vector>

namespace {

// Every label and EQU name that no operand uses is a warning; parameters
// never are. After a label pass every name in the table is unique, so each
// use marks the one entry that it names.
void reportUnused(std::string_view file, const LabelTable& labels, const ReferenceList& references)
{
    std::vector<bool> used(labels.size());
    for (const Reference& reference : references)
        if (int64_t at = FINDLABEL(labels, reference.name)) used[static_cast<size_t>(at - 1)] = true;
    for (size_t i = 0; i < labels.size(); ++i) {
        const LabelEntry& entry = labels.entries()[i];
        if (used[i] || FINDLABEL(RUN().parameters, entry.name)) continue;
        std::string text = std::string(msg::kUnusedLabel) + UPPERCASE(entry.name) + std::string(msg::kEquals) +
                           DECIMALTEXT(entry.value);
        POSITIONMESSAGE(file, text, entry.line);
        RUN().exitCode = 2;
    }
}

// A file whose compilation is under way: its label pass is over, and its
// references are being bound, each library that one names compiled in
// full before the next reference is looked at.
struct OpenFile {
    std::string name;
    int64_t start = 0;
    LabelTable labels;
    ReferenceList references;
    StatementList statements;
    size_t piece = 0;      // its own bytes in the program's code
    int64_t end = 0;       // where the next library goes
    int64_t included = 0;  // the length of the libraries' code so far
    size_t next = 0;       // the first reference not yet bound
};

// The files being compiled, each included by the one below it. A list
// rather than nested calls, so that a chain of libraries as long as the
// code allows needs no deeper stack.
using OpenFiles = std::vector<OpenFile>;

// A file's label pass and unused-label check, its piece opened behind
// those of the files that came before it; false after a message.
bool openFile(OpenFiles& open, ProgramCode& code, std::string name, std::string_view text, int64_t start)
{
    OpenFile& file = open.emplace_back();
    file.name = std::move(name);
    file.start = start;
    file.piece = code.openPiece();
    auto end = GETLABELS(file.name, text, start, file.labels, file.references, file.statements);
    if (!end) return false;
    file.end = *end;
    reportUnused(file.name, file.labels, file.references);
    return true;
}

}  // namespace

std::optional<ProgramCode> COMPILE(std::string_view file, std::string_view text, int64_t start,
                                   LabelTable& libraries)
{
    ProgramCode code;
    OpenFiles open;
    if (!openFile(open, code, std::string(file), text, start)) return std::nullopt;
    while (!open.empty()) {
        OpenFile& current = open.back();
        auto next = BINDNAMES(current.name, current.references, current.next, current.labels, libraries);
        if (!next) return std::nullopt;
        current.next = *next;
        if (current.next < current.references.size()) {
            const int64_t address = current.end;
            auto library = OPENLIBRARY(current.references[current.next++], address, current.labels, libraries);
            if (!library || !openFile(open, code, std::move(library->path), library->text, address))
                return std::nullopt;
            continue;
        }
        // Every library of the file is in place: its own code, then it is done.
        const OpenFile& done = open.back();
        auto length = GETBLOCK(done.name, done.statements, done.start, done.labels, code, done.piece);
        if (!length) return std::nullopt;
        const int64_t whole = *length + done.included;
        open.pop_back();
        if (open.empty()) break;
        open.back().end += whole;
        open.back().included += whole;
    }
    return code;
}
