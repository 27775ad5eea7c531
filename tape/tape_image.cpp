#include "tape.h"

#include <optional>

#include "file_write.h"
#include "services.h"

namespace {

// The override file's bytes where a regular file of that name stands, else
// the built-in loader. An override that cannot be read is an error: a tape
// without its loader would not start by itself.
std::optional<std::string> loaderPart(const std::string& base, int64_t loadAddress)
{
    std::string override = base + ".BAS";
    if (!ISFILEPRESENT(override)) return LOADERBLOCKS(loadAddress);
    auto bytes = READFILE(override);
    if (!bytes) {
        MESSAGE(std::string(msg::kCannotRead) + override);
        return std::nullopt;
    }
    return std::string(std::string_view(*bytes));
}

}  // namespace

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
    auto image = loaderPart(base, loadAddress);
    if (!image) return false;
    *image += CODEBLOCKS(base, loadAddress, code);

    std::string imageName = base + ".TAP";
    // What the run printed goes out before the write, so that no signal
    // that ends the run during it, not even SIGKILL, takes it along.
    FLUSHOUTPUT();
    if (!WRITEWHOLEFILE(imageName, *image)) {
        MESSAGE(std::string(msg::kCannotWrite) + imageName);
        return false;
    }
    SHELLEXECUTE(imageName);
    return true;
}
