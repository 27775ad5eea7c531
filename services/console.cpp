/*
 * Writes console text to the run's output stream, or to standard output when none is set. Each
 * line starts with its own line feed, so a message leaves its empty line by starting a second,
 * empty line. The two stops are exceptions that unwind to MAIN.
 */
#include "console.h"

#include <iostream>

#include "numbers.h"
#include "run_state.h"

// Looked up on every call, so a stream set on the run takes effect at the next write.
static std::ostream& out() { return RUN().out ? *RUN().out : std::cout; }

void STARTLINE(std::initializer_list<std::string_view> texts)
{
    std::ostream& stream = out();
    stream.put('\n');
    bool first = true;
    for (std::string_view text : texts) {
        if (!first) stream.put(' ');
        stream.write(text.data(), static_cast<std::streamsize>(text.size()));
        first = false;
    }
}

void STARTLINE(std::string_view text) { STARTLINE({text}); }

void WRITETEXT(std::string_view text) { out().write(text.data(), static_cast<std::streamsize>(text.size())); }

void FLUSHOUTPUT() { out().flush(); }

void MESSAGE(std::string_view text)
{
    STARTLINE(text);
    // With no texts it writes only the line feed, which ends the message's line and leaves the
    // empty one.
    STARTLINE();
}

void POSITIONMESSAGE(std::string_view file, std::string_view text, int64_t line)
{
    std::string line_text = UPPERCASE(file);
    line_text += ": ";
    line_text += text;
    line_text += " at line ";
    line_text += DECIMALTEXT(line);
    MESSAGE(line_text);
}

void STOPPROGRAM() { throw RunStopped{false}; }

void FATALERROR() { throw RunStopped{true}; }
