/*
 * The constructor clears the note, ignores SIGXFSZ and routes the three signals to note unless
 * they are ignored. The destructor restores all of them, then raises any noted signal.
 */
#include "write_signals.h"

namespace {

// In the order of WriteSignals::before_.
constexpr int kNoted[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kCount = sizeof kNoted / sizeof kNoted[0];

volatile sig_atomic_t gNoted = 0;

void note(int signal) { gNoted = signal; }

}  // namespace

WriteSignals::WriteSignals()
{
    gNoted = 0;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &sizeLimitBefore_);
    // No SA_RESTART: a write that waits returns, and the writer sees the note.
    struct sigaction noting {};
    noting.sa_handler = note;
    for (int i = 0; i < kCount; ++i) {
        ::sigaction(kNoted[i], nullptr, &before_[i]);
        // An ignored signal stays ignored, so it is never noted.
        if (before_[i].sa_handler != SIG_IGN) ::sigaction(kNoted[i], &noting, nullptr);
    }
}

WriteSignals::~WriteSignals()
{
    for (int i = 0; i < kCount; ++i) ::sigaction(kNoted[i], &before_[i], nullptr);
    ::sigaction(SIGXFSZ, &sizeLimitBefore_, nullptr);
    const int noted = gNoted;
    gNoted = 0;
    // Raised after the old dispositions return, so it acts as it would have before.
    if (noted != 0) ::raise(noted);
}

bool WriteSignals::interrupted() { return gNoted != 0; }
