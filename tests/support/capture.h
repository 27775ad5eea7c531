// In-process runs: a fresh run state whose output is collected, so tests
// can drive the encoder and the passes and compare the exact bytes written.
#pragma once

#include <sstream>
#include <string>

#include "console.h"
#include "run_state.h"

class CapturedRun {
public:
    CapturedRun()
    {
        RUN() = Run{};
        RUN().out = &out_;
    }
    ~CapturedRun() { RUN().out = nullptr; }
    CapturedRun(const CapturedRun&) = delete;
    CapturedRun& operator=(const CapturedRun&) = delete;

    std::string output() const { return out_.str(); }

private:
    std::ostringstream out_;
};

// Runs a call that must end the run through STOPPROGRAM or the fatal error;
// gives whether it did, and which.
enum class Stop { None, Program, Fatal };
template <typename Call>
Stop stopOf(Call&& call)
{
    try {
        call();
    } catch (const RunStopped& stop) {
        return stop.fatal ? Stop::Fatal : Stop::Program;
    }
    return Stop::None;
}
