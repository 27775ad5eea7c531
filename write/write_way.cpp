/*
 * WRITEWAY checks the facts in a fixed order: a signal first, then what was found, then links,
 * then how a first replace failed.
 */
#include "write_way.h"

#include <cerrno>

namespace {

// Only the write step looks at grows. ENOSPC or EDQUOT without growth gives inPlace, for example
// 10 old bytes and 8 new; EFBIG or EIO give refuse.
WriteWay afterFailedReplace(const FailedReplace& failed, bool grows)
{
    switch (failed.step) {
    case ReplaceStep::makeFile:
    case ReplaceStep::identity:
    case ReplaceStep::rename: return WriteWay::inPlace;
    case ReplaceStep::close: return WriteWay::refuse;
    case ReplaceStep::write: break;
    }
    const bool diskFull = failed.writeError == ENOSPC || failed.writeError == EDQUOT;
    return diskFull && !grows ? WriteWay::inPlace : WriteWay::refuse;
}

}  // namespace

WriteWay WRITEWAY(const WriteFacts& facts)
{
    using Found = WriteFacts::Found;
    if (facts.interrupted) return WriteWay::refuse;
    switch (facts.found) {
    case Found::nothing: return WriteWay::makeNew;
    case Found::barred: return WriteWay::refuse;
    case Found::other: return WriteWay::asItIs;
    case Found::file: break;
    }
    if (!facts.nameIsTheFile || !facts.oneLink) return WriteWay::inPlace;
    if (!facts.failedReplace) return WriteWay::replace;
    return afterFailedReplace(*facts.failedReplace, facts.grows);
}
