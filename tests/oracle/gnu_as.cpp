/*
 * Runs the GNU Z80 assembler and objcopy as shell commands on a source written into the given
 * directory, and returns the raw .text bytes. The steps run in a fixed order: write oracle.s,
 * check that both tools are on the path, assemble to oracle.o with output logged, then extract
 * oracle.bin. Each failing step fills the failure text and returns none.
 */
#include "gnu_as.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

const char* const kAssembler = "z80-unknown-coff-as";
const char* const kObjcopy = "z80-unknown-coff-objcopy";

// Single quotes keep spaces in a path from splitting the shell word.
std::string quoted(const std::filesystem::path& path) { return std::string("'").append(path.string()).append("'"); }

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

}  // namespace

std::optional<std::string> assembleWithGnu(const std::filesystem::path& dir, const std::string& source,
                                           std::string& failure)
{
    const auto path = [&](const char* name) { return dir / name; };
    std::ofstream(path("oracle.s"), std::ios::binary) << source;
    for (const char* tool : {kAssembler, kObjcopy}) {
        // The shell's "command -v" exits nonzero when the tool is not on the path; its output is
        // discarded.
        if (std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) != 0) {
            failure = std::string(tool) + " is missing: scripts/install-test-tools installs binutils-z80";
            return std::nullopt;
        }
    }
    // The assembler's output and errors both go to oracle.log, so a rejection can report that
    // text.
    const std::string assemble = std::string(kAssembler) + " -o " + quoted(path("oracle.o")) + " " + quoted(path("oracle.s")) +
                                 " >" + quoted(path("oracle.log")) + " 2>&1";
    if (std::system(assemble.c_str()) != 0) {
        failure = "the oracle rejects the source:\n" + readFile(path("oracle.log"));
        return std::nullopt;
    }
    // "-O binary -j .text" writes only the .text section's raw bytes, starting at the section
    // start, which matches the offsets the sweep uses.
    const std::string extract = std::string(kObjcopy) + " -O binary -j .text " + quoted(path("oracle.o")) + " " +
                                quoted(path("oracle.bin"));
    if (std::system(extract.c_str()) != 0) {
        failure = "cannot extract the oracle's code";
        return std::nullopt;
    }
    return readFile(path("oracle.bin"));
}
