// ZX Spectrum tape images: TAP blocks and the tape header, the BASIC loader,
// the code blocks, writing the image and starting the desktop's opener on it.
//
// An image with the built-in loader and n bytes of code, n + 100 bytes:
//
//   offset  bytes  block
//        0     21  loader header: length 19, flag 00, Program header "AUTO", checksum
//       21     54  loader data: length 52, flag FF, the BASIC line from 24, checksum
//       75     21  CODE header: length 19, flag 00, Bytes header, checksum
//       96  n + 4  code data: length n + 2, flag FF, the code from 99, checksum
//
// An override loader's bytes stand in place of the first two blocks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The largest code whose data block length still fits in 16 bits.
inline constexpr int64_t kMaxCodeLength = 65533;

// A value 0 to 65535 as two bytes, low byte first.
std::string WORDBYTES(int64_t value);
// A TAP block: length, flag, payload, checksum of flag and payload.
std::string TAPEBLOCK(uint8_t flag, std::string_view payload);
// The tape header payload; the name is cut or filled to 10 bytes.
std::string TAPEHEADER(uint8_t type, std::string_view name, int64_t dataLength, int64_t parameter1,
                       int64_t parameter2);

// The BASIC program, stored as the Spectrum keeps it: one line that sets
// the colours, loads the next CODE block and calls the load address.
std::string LOADERPROGRAM(int64_t loadAddress);
// The loader's Program header block and data block.
std::string LOADERBLOCKS(int64_t loadAddress);
// The CODE header block, named after the base name, and the data block.
std::string CODEBLOCKS(std::string_view baseName, int64_t loadAddress, std::string_view code);

// The main file name without its extension; image and override file
// names are made from it.
std::string BASENAME(std::string_view mainName);
// Writes base name + ".TAP" (loader, then code) and starts the opener on
// it; false after a message when the code does not fit, the override
// loader cannot be read or the write fails.
// The length is the whole code's: past the limit the bytes are not kept.
bool WRITEIMAGE(std::string_view mainName, int64_t loadAddress, std::string_view code, int64_t length);
// Starts the desktop opener on the file and waits; its exit status, or -1.
int SHELLEXECUTE(std::string_view fileName);
