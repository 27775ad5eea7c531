#include "tape.h"

#include "services.h"

std::string BASENAME(std::string_view mainName)
{
    int64_t dot = LASTPOSITION(".", mainName);
    return std::string(dot == 0 ? mainName : FIRSTBYTES(mainName, dot - 1));
}

bool WRITEIMAGE(std::string_view mainName, int64_t loadAddress, std::string_view code, int64_t length)
{
    if (length > kMaxCodeLength) {
        MESSAGE(std::string(msg::kCodeTooBig) + DECIMALTEXT(length) + std::string(msg::kBytes));
        return false;
    }
    std::string base = BASENAME(mainName);
    std::string override = base + ".BAS";
    std::string image = ISFILEPRESENT(override) ? READWHOLEFILE(override) : LOADERBLOCKS(loadAddress);
    image += CODEBLOCKS(base, loadAddress, code);

    std::string imageName = base + ".TAP";
    if (!WRITEWHOLEFILE(imageName, image)) {
        MESSAGE(std::string(msg::kCannotWrite) + imageName);
        return false;
    }
    SHELLEXECUTE(imageName);
    return true;
}
