#include "assembler.h"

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
        std::string text = std::string(msg::UNUSED_LABEL) + UPPERCASE(entry.name) + std::string(msg::EQUALS) +
                           DECIMALTEXT(entry.value);
        POSITIONMESSAGE(file, text, entry.line);
        RUN().exitCode = 2;
    }
}

// A library's source, one final 0x1A dropped; none after its message when
// the file is there but cannot be read.
std::optional<LargeText> librarySource(const std::string& path)
{
    auto text = READSOURCE(path);
    if (!text) MESSAGE(std::string(msg::CANNOT_READ) + path);
    return text;
}

// Binds every name that the file uses but does not define: to a library
// included before, or to a library file compiled now at the end address.
// The libraries' code, or none.
std::optional<std::string> includeLibraries(std::string_view file, int64_t end, LabelTable& labels,
                                            const ReferenceList& references, LabelTable& libraries)
{
    std::string code;
    for (const Reference& reference : references) {
        if (FINDLABEL(labels, reference.name)) continue;
        if (int64_t known = FINDLABEL(libraries, reference.name)) {
            labels.append(libraries.at(known));
            continue;
        }
        std::string path = LIBRARYPATH(reference.name);
        if (!ISFILEPRESENT(path)) {
            POSITIONMESSAGE(file, std::string(msg::UNDEFINED_LABEL) + UPPERCASE(reference.name), reference.line);
            return std::nullopt;
        }
        // Entered before it is compiled, so libraries that name each other
        // bind instead of nesting without end.
        LabelEntry library{reference.name, end, reference.line};
        libraries.append(library);
        labels.append(library);
        auto text = librarySource(path);
        if (!text) return std::nullopt;
        auto libraryCode = COMPILE(path, *text, end, libraries);
        if (!libraryCode) return std::nullopt;
        end += static_cast<int64_t>(libraryCode->size());
        code += *libraryCode;
    }
    return code;
}

}  // namespace

std::string LIBRARYPATH(std::string_view name) { return "LIB/" + std::string(name) + ".ASM"; }

std::optional<std::string> COMPILE(std::string_view file, std::string_view text, int64_t start,
                                   LabelTable& libraries)
{
    LabelTable labels;
    ReferenceList references;
    StatementList statements;
    auto end = GETLABELS(file, text, start, labels, references, statements);
    if (!end) return std::nullopt;
    reportUnused(file, labels, references);
    auto libraryCode = includeLibraries(file, *end, labels, references, libraries);
    if (!libraryCode) return std::nullopt;
    auto code = GETBLOCK(file, statements, start, labels);
    if (!code) return std::nullopt;
    return *code + *libraryCode;
}
