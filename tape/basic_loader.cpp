#include "tape.h"

#include "numbers.h"

namespace {

// Keyword tokens and characters of Spectrum BASIC as a program stores them.
namespace token {
constexpr char kBorder = '\xE7';
constexpr char kPaper = '\xDA';
constexpr char kInk = '\xD9';
constexpr char kCls = '\xFB';
constexpr char kLoad = '\xEF';
constexpr char kCode = '\xAF';
constexpr char kRandomize = '\xF9';
constexpr char kUsr = '\xC0';
constexpr char kNumber = '\x0E';  // the hidden five-byte form follows
constexpr char kColon = ':';
constexpr char kQuote = '"';
constexpr char kEnter = '\x0D';
}  // namespace token

constexpr int64_t kLineNumber = 10;

// A number as BASIC stores it: the digits a listing shows, then the hidden
// five-byte small-integer form 00 00 low high 00 of the value it uses.
std::string number(std::string_view shown, int64_t value)
{
    std::string bytes(shown);
    bytes += token::kNumber;
    bytes += std::string(2, '\0');
    bytes += WORDBYTES(value);
    bytes += '\0';
    return bytes;
}

// A stored line: its number high byte first, the text's length, the text.
std::string line(int64_t lineNumber, std::string text)
{
    text += token::kEnter;
    auto length = static_cast<int64_t>(text.size());
    return BYTECHAR(lineNumber / 256) + BYTECHAR(lineNumber) + WORDBYTES(length) + text;
}

}  // namespace

std::string LOADERPROGRAM(int64_t loadAddress)
{
    std::string text;
    text += token::kBorder + number("0", 0) + token::kColon;
    text += token::kPaper + number("0", 0) + token::kColon;
    text += token::kInk + number("7", 7) + token::kColon;
    text += std::string{token::kCls, token::kColon};
    text += std::string{token::kLoad, token::kQuote, token::kQuote, token::kCode, token::kColon};
    text += std::string{token::kCls, token::kColon};
    // The listing shows USR 0 whatever the address; BASIC calls the address.
    text += std::string{token::kRandomize, token::kUsr} + number("0", loadAddress);
    return line(kLineNumber, text);
}

std::string LOADERBLOCKS(int64_t loadAddress)
{
    std::string program = LOADERPROGRAM(loadAddress);
    auto length = static_cast<int64_t>(program.size());
    constexpr uint8_t kProgram = 0;
    // Autostart at the line; the program has no variables.
    std::string header = TAPEHEADER(kProgram, "AUTO", length, kLineNumber, length);
    return TAPEBLOCK(0x00, header) + TAPEBLOCK(0xFF, program);
}
