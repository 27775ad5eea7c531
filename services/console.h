// Console output and the stops that end a run. After the banner each line
// puts its line feed in front rather than behind, which is how a message
// leaves an empty line after it. All of it goes to the run's output stream
// (run_state.h).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

// Writes a line feed, then the texts joined by one space.
void STARTLINE(std::initializer_list<std::string_view> texts = {});
void STARTLINE(std::string_view text);
// The text alone, no line feed on either side; only the banner uses it.
void WRITETEXT(std::string_view text);
// Hands what was written so far on to standard output.
void FLUSHOUTPUT();
// A message: its line, then an empty line.
void MESSAGE(std::string_view text);
// A message about a source line: "FILE: text at line n", then an empty line.
void POSITIONMESSAGE(std::string_view file, std::string_view text, int64_t line);

// Thrown to end the run from any depth; MAIN catches it. The fatal error
// always ends with exit code 1, STOPPROGRAM keeps the exit code.
struct RunStopped {
    bool fatal = false;
};
[[noreturn]] void STOPPROGRAM();
[[noreturn]] void FATALERROR();
