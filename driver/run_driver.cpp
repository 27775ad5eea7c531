/*
 * Runs one assembly. MAIN resets the run state and prints the banner, then assemble checks the
 * source name, that the file exists and that it is not empty, and echoes the name. A RunStopped
 * thrown inside ends the run, and the output is flushed before the exit code is returned.
 */
#include "assembler.h"

#include <iostream>

namespace {

// The source name with ".asm" appended unless it ends in ".ASM" in any case.
std::string completeName(const std::string& source)
{
    // For example, "prog.Asm" is kept as written, while "prog" becomes "prog.asm".
    if (UPPERCASE(LASTBYTES(source, 4)) == ".ASM") return source;
    return source + ".asm";
}

void assemble(const OptText& source)
{
    if (!source) {
        STARTLINE(msg::USAGE);
        return;
    }
    std::string name = completeName(*source);
    if (!ISFILEPRESENT(name)) {
        MESSAGE(std::string(msg::FILE_NOT_FOUND) + name);
        return;
    }
    std::string text = READTEXTFILE(name);
    if (ISBLANK(text)) {
        MESSAGE(std::string(msg::FILE_IS_EMPTY) + name);
        return;
    }
    STARTLINE(name);
    STARTLINE();
}

}  // namespace

int MAIN(const OptText& source, const OptText& option)
{
    (void)option;
    Run& run = RUN();
    // The exit code starts at 1, and a fatal stop sets it back to 1 over any value set meanwhile.
    run.exitCode = 1;
    run.parameters = LabelTable();
    WRITETEXT(msg::BANNER);
    STARTLINE();
    try {
        assemble(source);
    } catch (const RunStopped& stop) {
        if (stop.fatal) run.exitCode = 1;
    }
    if (run.out) run.out->flush();
    else std::cout.flush();
    return run.exitCode;
}
