// The signals around one file write.
#pragma once

#include <csignal>

// While it lives, SIGXFSZ is ignored, so that a write past the file-size
// limit fails instead of ending the run, and SIGINT, SIGTERM and SIGHUP
// (where not ignored already) are only noted, so that the writer can put
// things back before the run ends. At its end the dispositions from before
// return and a noted signal is raised again: it then ends the run as it
// would have, and the opener started later gets what keldo was started with.
class WriteSignals {
public:
    WriteSignals();
    ~WriteSignals();
    WriteSignals(const WriteSignals&) = delete;
    WriteSignals& operator=(const WriteSignals&) = delete;

    // True once one of the three has come: the write is to stop.
    static bool interrupted();

private:
    struct sigaction before_[3] {};  // SIGINT, SIGTERM, SIGHUP
    struct sigaction sizeLimitBefore_ {};
};
