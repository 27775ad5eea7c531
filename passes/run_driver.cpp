#include "assembler.h"
#include "tape.h"

#include <new>

namespace {

// The source name with ".asm" appended unless it ends in ".ASM" in any case.
std::string completeName(const std::string& source)
{
    if (ISEXACTLYUPPER(LASTBYTES(source, 4), ".ASM")) return source;
    return source + ".asm";
}

// Steps after the echo: the load address, then the listing or the
// compile, the image and the opener.
void build(const std::string& name, std::string_view text, const OptText& option)
{
    auto loadAddress = GETORG(name, text);
    if (!loadAddress) return;
    if (option && CONTAINS(*option, "/l")) {
        LISTLABELS(name, text, *loadAddress);
        return;
    }
    LabelTable libraries;
    auto code = COMPILE(name, text, *loadAddress, libraries);
    if (!code) return;
    if (!WRITEIMAGE(name, *loadAddress, code->bytes(), code->length())) return;
    if (RUN().exitCode == 1) RUN().exitCode = 0;
}

void assemble(const OptText& source, const OptText& option)
{
    if (!source) {
        STARTLINE(msg::kUsage);
        return;
    }
    std::string name = completeName(*source);
    if (!ISFILEPRESENT(name)) {
        MESSAGE(std::string(msg::kFileNotFound) + name);
        return;
    }
    LargeText text = READTEXTFILE(name);
    if (ISBLANK(text)) {
        MESSAGE(std::string(msg::kFileIsEmpty) + name);
        return;
    }
    STARTLINE(name);
    STARTLINE();
    build(name, text, option);
}

}  // namespace

int MAIN(const OptText& source, const OptText& option)
{
    Run& run = RUN();
    run.exitCode = 1;
    run.parameters = LabelTable();
    WRITETEXT(msg::kBanner);
    STARTLINE();
    try {
        assemble(source, option);
    } catch (const RunStopped& stop) {
        if (stop.fatal) run.exitCode = 1;
    } catch (const std::bad_alloc&) {
        // Unwinding has given back what the run held; the message needs no
        // memory of its own.
        MESSAGE(msg::kOutOfMemory);
        run.exitCode = 1;
    }
    FLUSHOUTPUT();
    return run.exitCode;
}
