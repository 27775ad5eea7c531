/*
 * Builds the byte layout of TAP blocks and tape headers; CODEBLOCKS joins a Bytes header block
 * with flag 00 to the code's data block with flag FF.
 */
#include "tape.h"

#include "numbers.h"
#include "text.h"

std::string WORDBYTES(int64_t value) { return BYTECHAR(value) + BYTECHAR(value / 256); }

std::string TAPEBLOCK(uint8_t flag, std::string_view payload)
{
    std::string block = WORDBYTES(static_cast<int64_t>(payload.size()) + 2);
    // The checksum starts from the flag and XORs every payload byte: flag FF with payload 01 02
    // gives the block 04 00 FF 01 02 FC.
    uint8_t checksum = flag;
    block += static_cast<char>(flag);
    for (char byte : payload) checksum ^= static_cast<uint8_t>(byte);
    block += payload;
    block += static_cast<char>(checksum);
    return block;
}

std::string TAPEHEADER(uint8_t type, std::string_view name, int64_t dataLength, int64_t parameter1,
                       int64_t parameter2)
{
    // The type, the 10-byte name and three words make 17 bytes, which gives a length field of 19
    // once wrapped.
    std::string header(1, static_cast<char>(type));
    header += PADRIGHT(name, 10);
    header += WORDBYTES(dataLength);
    header += WORDBYTES(parameter1);
    header += WORDBYTES(parameter2);
    return header;
}

std::string CODEBLOCKS(std::string_view baseName, int64_t loadAddress, std::string_view code)
{
    constexpr uint8_t kBytes = 3;
    constexpr int64_t kUnused = 32768;  // parameter 2 of a CODE header
    auto length = static_cast<int64_t>(code.size());
    std::string header = TAPEHEADER(kBytes, baseName, length, loadAddress, kUnused);
    return TAPEBLOCK(0x00, header) + TAPEBLOCK(0xFF, code);
}
