/*
 * Turns one fuzz input into a main source, extra files and a switch, then runs the assembler
 * in-process in a private directory and judges the tape image it leaves. The FuzzRoom constructor
 * makes a temporary base with work and bin folders, puts a stub xdg-open in bin, points PATH at
 * bin alone and changes into work; the destructor undoes all of this. run clears work, writes the
 * case, snapshots prog.TAP, calls MAIN with its output captured, and passes the image to
 * imageFault, which walks it block by block with blockFault.
 */
#include "fuzz_case.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

#include "assembler.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHeader = "@@@ ";
constexpr std::string_view kArg = "ARG ";

// Where the next header line starts at or after from, or npos.
size_t nextHeader(std::string_view input, size_t from)
{
    if (from == 0 && input.substr(0, kHeader.size()) == kHeader) return 0;
    // Searching from one byte before from finds a header that starts exactly at from; for "A\n@@@
    // x" with from 2, the match is at 1 and 2 is returned.
    size_t at = input.find(std::string("\n") + std::string(kHeader), from == 0 ? 0 : from - 1);
    return at == std::string_view::npos ? at : at + 1;
}

bool safePath(std::string_view path)
{
    if (path.empty() || path.find('\0') != std::string_view::npos) return false;
    int parts = 0;
    size_t start = 0;
    // Looping while start <= size makes a trailing slash yield an empty last part, so leading,
    // trailing or doubled slashes all fail; a/b/c has three parts and is refused.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        ++parts;
        start = end + 1;
    }
    return parts <= 2;
}

std::string readAll(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// Goes through unsigned char so bytes from 0x80 up are not negative.
unsigned byteAt(const std::string& bytes, size_t at) { return static_cast<unsigned char>(bytes[at]); }

// The fault of the tape block at offset at, or empty; at moves past it.
std::string blockFault(const std::string& image, size_t& at)
{
    // A block is a two-byte little-endian length followed by that many bytes, the last being the
    // XOR of the others; with four bytes present, the subtraction below cannot wrap.
    if (image.size() - at < 4) return "a block is cut short";
    size_t length = byteAt(image, at) + 256 * byteAt(image, at + 1);
    if (length < 2 || image.size() - at - 2 < length) return "a block length runs past the image";
    unsigned check = 0;
    for (size_t i = at + 2; i < at + 2 + length - 1; ++i) check ^= byteAt(image, i);
    if (check != byteAt(image, at + 2 + length - 1)) return "a block checksum is wrong";
    at += 2 + length;
    return "";
}

// An image is the loader (the built-in one's two blocks, or the override
// bytes), then a CODE header block and the data block of that length,
// ending the file.
std::string imageFault(const std::string& image, const std::optional<size_t>& overrideLength)
{
    size_t at = 0;
    if (overrideLength) {
        if (image.size() < *overrideLength) return "the image is shorter than its loader";
        at = *overrideLength;
    } else {
        for (int block = 0; block < 2; ++block) {
            std::string fault = blockFault(image, at);
            if (!fault.empty()) return "loader: " + fault;
        }
        if (at != 75) return "the loader is not 75 bytes";
    }
    size_t header = at;
    std::string fault = blockFault(image, at);
    if (!fault.empty()) return "code header: " + fault;
    // With content length 19 the block spans 21 bytes; its first two content bytes must be 0 and
    // 3.
    if (at - header != 21 || byteAt(image, header + 2) != 0 || byteAt(image, header + 3) != 3)
        return "the code header is no CODE header";
    size_t length = byteAt(image, header + 14) + 256 * byteAt(image, header + 15);
    size_t data = at;
    fault = blockFault(image, at);
    if (!fault.empty()) return "code: " + fault;
    // For 10 bytes of code the data block has length 12 and spans 14 bytes, so at - data must
    // equal length + 4.
    if (byteAt(image, data + 2) != 0xFF || at - data != length + 4) return "the data block does not hold the code";
    if (at != image.size()) return "bytes follow the code block";
    return "";
}

}  // namespace

FuzzCase decodeFuzzInput(std::string_view input)
{
    FuzzCase c;
    // Without any header, at is npos and the whole input becomes the source.
    size_t at = nextHeader(input, 0);
    c.source = std::string(input.substr(0, at));
    while (at != std::string_view::npos) {
        size_t lineEnd = input.find('\n', at);
        std::string_view header = input.substr(at + kHeader.size(), lineEnd == std::string_view::npos
                                                                        ? std::string_view::npos
                                                                        : lineEnd - at - kHeader.size());
        if (!header.empty() && header.back() == '\r') header.remove_suffix(1);
        size_t bodyStart = lineEnd == std::string_view::npos ? input.size() : lineEnd + 1;
        at = nextHeader(input, bodyStart);
        std::string body(input.substr(bodyStart, at == std::string_view::npos ? std::string_view::npos : at - bodyStart));
        // A later ARG replaces an earlier one, and an ARG section's body is dropped.
        if (header.substr(0, kArg.size()) == kArg) {
            c.option = std::string(header.substr(kArg.size()));
            continue;
        }
        bool directory = !header.empty() && header.back() == '/';
        if (directory) header.remove_suffix(1);
        // Unsafe paths, including an empty header, are dropped without notice.
        if (safePath(header)) c.files.push_back({std::string(header), body, directory});
    }
    return c;
}

FuzzRoom::FuzzRoom()
{
    std::string pattern = (fs::temp_directory_path() / "keldo-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    base_ = pattern;
    work_ = base_ / "work";
    fs::create_directories(work_);
    fs::create_directories(base_ / "bin");
    std::ofstream opener(base_ / "bin" / "xdg-open");
    opener << "#!/bin/sh\nexit 0\n";
    opener.close();
    fs::permissions(base_ / "bin" / "xdg-open", fs::perms::owner_all);

    // Saved before either is changed, so the destructor can restore them; hadPath_ tells an unset
    // PATH from an empty one.
    previousDir_ = fs::current_path();
    if (const char* path = std::getenv("PATH")) {
        hadPath_ = true;
        previousPath_ = path;
    }
    ::setenv("PATH", (base_ / "bin").c_str(), 1);
    fs::current_path(work_);
}

FuzzRoom::~FuzzRoom()
{
    std::error_code ignored;
    fs::current_path(previousDir_, ignored);
    if (hadPath_) ::setenv("PATH", previousPath_.c_str(), 1);
    else ::unsetenv("PATH");
    fs::remove_all(base_, ignored);
}

FuzzResult FuzzRoom::run(const FuzzCase& c)
{
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(work_)) fs::remove_all(entry.path(), ignored);
    // Case files are written after the source, so a prog.asm section replaces it.
    std::ofstream(work_ / "prog.asm", std::ios::binary) << c.source;
    for (const auto& file : c.files) {
        fs::path path = work_ / file.path;
        if (file.directory) {
            fs::create_directories(path, ignored);
            continue;
        }
        if (path.has_parent_path()) fs::create_directories(path.parent_path(), ignored);
        std::ofstream(path, std::ios::binary) << file.bytes;
    }
    const fs::path image = work_ / "prog.TAP";
    const bool imageBefore = fs::is_regular_file(image);
    const std::string before = imageBefore ? readAll(image) : std::string();
    std::optional<size_t> overrideLength;
    // A prog.BAS, if given, sets the length of the loader that the image must start with, in place
    // of the built-in 75-byte loader of two blocks.
    if (fs::is_regular_file(work_ / "prog.BAS")) overrideLength = readAll(work_ / "prog.BAS").size();

    std::ostringstream out;
    RUN().out = &out;
    FuzzResult result;
    result.exitCode = MAIN(std::string("prog"), c.option);
    RUN().out = nullptr;
    result.output = out.str();

    const bool imageAfter = fs::is_regular_file(image);
    const std::string after = imageAfter ? readAll(image) : std::string();
    const bool changed = imageAfter != imageBefore || after != before;
    const bool listing = c.option && c.option->find("/l") != std::string::npos;
    // The checks run in order: a listing must exit 1, an exit 1 or a listing must leave the image
    // untouched, a success must leave an image, and the image is checked after a success or after
    // an exit 2 that changed it; any other outcome passes.
    if (listing && result.exitCode != 1) result.fault = "the listing ended with exit code " + std::to_string(result.exitCode);
    else if ((listing || result.exitCode == 1) && changed) result.fault = "a failed run or the listing wrote an image";
    else if (result.exitCode == 0 && !imageAfter) result.fault = "a successful run left no image";
    else if (result.exitCode == 0 || (result.exitCode == 2 && changed)) result.fault = imageFault(after, overrideLength);
    return result;
}
