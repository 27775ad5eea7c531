#include "assembler.h"

std::string LIBRARYPATH(std::string_view name) { return "LIB/" + std::string(name) + ".ASM"; }

bool HASLIBRARY(std::string_view name) { return ISFILEPRESENT(LIBRARYPATH(name)); }

std::optional<LargeText> READLIBRARY(const std::string& path)
{
    auto text = READSOURCE(path);
    if (!text) MESSAGE(std::string(msg::kCannotRead) + path);
    return text;
}
