// Console output and the run-ending stops. Every output line after the
// banner is written line feed first, to the run's output (run_state.h).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

// Writes a line feed, then the texts joined by one space.
void STARTLINE(std::initializer_list<std::string_view> texts = {});
void STARTLINE(std::string_view text);
// Writes the text with nothing before or after it (the banner).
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
