// Entry point: hands the first two arguments to MAIN; a missing argument
// is absent, an empty one is an empty text.
#include "assembler.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    OptText source = argc > 1 ? OptText(argv[1]) : std::nullopt;
    OptText option = argc > 2 ? OptText(argv[2]) : std::nullopt;
    return MAIN(source, option);
}
