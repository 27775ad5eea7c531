/*
 * Binds a file's undefined names to libraries the run has already entered, or finds the next one
 * whose file exists, and enters and reads that library before it is compiled.
 */
#include "libraries.h"

namespace {

std::string libraryPath(std::string_view name) { return "LIB/" + std::string(name) + ".ASM"; }

}  // namespace

std::optional<size_t> BINDNAMES(std::string_view file, const ReferenceList& references, size_t next,
                                LabelTable& labels, const LabelTable& libraries)
{
    for (; next < references.size(); ++next) {
        const Reference& reference = references[next];
        // Once a library's entry is copied into labels, later references to the same name bind
        // here.
        if (FINDLABEL(labels, reference.name)) continue;
        if (int64_t known = FINDLABEL(libraries, reference.name)) {
            labels.append(libraries.at(known));
            continue;
        }
        // COMPILE opens this library and then calls again from the next position.
        if (ISFILEPRESENT(libraryPath(reference.name))) return next;
        POSITIONMESSAGE(file, std::string(msg::kUndefinedLabel) + UPPERCASE(reference.name), reference.line);
        return std::nullopt;
    }
    return next;
}

std::optional<LibraryFile> OPENLIBRARY(const Reference& reference, int64_t address, LabelTable& labels,
                                       LabelTable& libraries)
{
    // Entered before it is compiled, so libraries that name each other
    // bind instead of nesting without end.
    LabelEntry library{reference.name, address, reference.line};
    libraries.append(library);
    labels.append(library);
    std::string path = libraryPath(reference.name);
    auto text = READSOURCE(path);
    if (!text) {
        MESSAGE(std::string(msg::kCannotRead) + path);
        return std::nullopt;
    }
    return LibraryFile{std::move(path), std::move(*text)};
}
