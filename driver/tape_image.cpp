/*
 * Writes the tape image. Code within MAXCODELENGTH follows either the base name's .BAS file, read
 * whole, or the generated loader blocks. The result goes to the base name with ".TAP", which is
 * then opened through the shell.
 */
#include "assembler.h"
#include "tape.h"

std::string BASENAME(std::string_view mainName)
{
    int64_t dot = LASTPOSITION(".", mainName);
    // A dot position of 0 means no dot, so the name is kept whole, while "GAME.ASM" gives "GAME".
    return std::string(dot == 0 ? mainName : FIRSTBYTES(mainName, dot - 1));
}

bool WRITEIMAGE(std::string_view mainName, int64_t loadAddress, const ProgramCode& code)
{
    if (code.length() > MAXCODELENGTH) {
        MESSAGE(std::string(msg::CODE_TOO_BIG) + DECIMALTEXT(code.length()) + std::string(msg::BYTES));
        return false;
    }
    std::string base = BASENAME(mainName);
    std::string override = base + ".BAS";
    std::string image = ISFILEPRESENT(override) ? READWHOLEFILE(override) : LOADERBLOCKS(loadAddress);
    image += CODEBLOCKS(base, loadAddress, code.bytes());

    std::string imageName = base + ".TAP";
    if (!WRITEWHOLEFILE(imageName, image)) {
        MESSAGE(std::string(msg::CANNOT_WRITE) + imageName);
        return false;
    }
    SHELLEXECUTE(imageName);
    return true;
}
