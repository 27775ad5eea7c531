// A fuzz input as the files and command line of one in-process run.
//
// The input is the main source, then further sections, each after a line
// that begins with "@@@ ":
//   "@@@ PATH"      a file of that path below the run's directory, such as
//                   LIB/PRINT.ASM or prog.BAS; a PATH that ends in "/" is a
//                   directory instead;
//   "@@@ ARG TEXT"  TEXT is the second argument (the switch).
// A section's bytes run up to and including the line feed before the next
// "@@@ " line. PATHs with empty, "." or ".." parts, a NUL byte or more than
// two parts are ignored, so no file lands outside the directory.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "text.h"

struct FuzzFile {
    std::string path;
    std::string bytes;
    bool directory = false;
};

struct FuzzCase {
    std::string source;  // written as prog.asm; the run is "keldo prog"
    std::vector<FuzzFile> files;
    OptText option;
};

FuzzCase decodeFuzzInput(std::string_view input);

struct FuzzResult {
    int exitCode = -1;
    std::string output;
    // Empty when the run kept its promises: no image after a failure or in
    // listing mode, and a well-formed image after a success.
    std::string fault;
};

// A private directory for in-process runs. While it lives, the process
// works in it and PATH holds only a stand-in opener, so no real opener
// is ever started.
class FuzzRoom {
public:
    FuzzRoom();
    ~FuzzRoom();
    FuzzRoom(const FuzzRoom&) = delete;
    FuzzRoom& operator=(const FuzzRoom&) = delete;

    // Empties the directory, writes the case's files and runs MAIN.
    FuzzResult run(const FuzzCase& c);

private:
    std::filesystem::path base_;
    std::filesystem::path work_;
    std::filesystem::path previousDir_;
    std::string previousPath_;
    bool hadPath_ = false;
};
