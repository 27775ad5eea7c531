// The libFuzzer entry: each input is one whole run of the assembler in a
// private directory (see fuzz_case.h). A run that breaks the promises
// about the image aborts, so the fuzzer keeps the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz_case.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzRoom room;
    FuzzResult result = room.run(decodeFuzzInput({reinterpret_cast<const char*>(data), size}));
    if (!result.fault.empty()) {
        std::fprintf(stderr, "keldo: %s (exit code %d)\n", result.fault.c_str(), result.exitCode);
        std::abort();
    }
    return 0;
}
