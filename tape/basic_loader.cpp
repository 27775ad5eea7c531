#include "tape.h"

#include "numbers.h"

namespace {

// Keyword tokens and characters of Spectrum BASIC as a program stores them.
namespace token {
constexpr char BORDER = '\xE7';
constexpr char PAPER = '\xDA';
constexpr char INK = '\xD9';
constexpr char CLS = '\xFB';
constexpr char LOAD = '\xEF';
constexpr char CODE = '\xAF';
constexpr char RANDOMIZE = '\xF9';
constexpr char USR = '\xC0';
constexpr char NUMBER = '\x0E';  // the hidden five-byte form follows
constexpr char COLON = ':';
constexpr char QUOTE = '"';
constexpr char ENTER = '\x0D';
}  // namespace token

constexpr int64_t LINENUMBER = 10;

// A number as BASIC stores it: the digits a listing shows, then the hidden
// five-byte small-integer form 00 00 low high 00 of the value it uses.
std::string number(std::string_view shown, int64_t value)
{
    std::string bytes(shown);
    bytes += token::NUMBER;
    bytes += std::string(2, '\0');
    bytes += WORDBYTES(value);
    bytes += '\0';
    return bytes;
}

// A stored line: its number high byte first, the text's length, the text.
std::string line(int64_t lineNumber, std::string text)
{
    text += token::ENTER;
    auto length = static_cast<int64_t>(text.size());
    return BYTECHAR(lineNumber / 256) + BYTECHAR(lineNumber) + WORDBYTES(length) + text;
}

}  // namespace

std::string LOADERPROGRAM(int64_t loadAddress)
{
    std::string text;
    text += token::BORDER + number("0", 0) + token::COLON;
    text += token::PAPER + number("0", 0) + token::COLON;
    text += token::INK + number("7", 7) + token::COLON;
    text += std::string{token::CLS, token::COLON};
    text += std::string{token::LOAD, token::QUOTE, token::QUOTE, token::CODE, token::COLON};
    text += std::string{token::CLS, token::COLON};
    // The listing shows USR 0 whatever the address; BASIC calls the address.
    text += std::string{token::RANDOMIZE, token::USR} + number("0", loadAddress);
    return line(LINENUMBER, text);
}

std::string LOADERBLOCKS(int64_t loadAddress)
{
    std::string program = LOADERPROGRAM(loadAddress);
    auto length = static_cast<int64_t>(program.size());
    constexpr uint8_t PROGRAM = 0;
    // Autostart at the line; the program has no variables.
    std::string header = TAPEHEADER(PROGRAM, "AUTO", length, LINENUMBER, length);
    return TAPEBLOCK(0x00, header) + TAPEBLOCK(0xFF, program);
}
