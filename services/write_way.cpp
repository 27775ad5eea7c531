/*
 * Picks the write way by testing the facts in a fixed order, so an interrupt refuses before
 * anything else, and a link or shared file goes in place before any replace result is looked at.
 */
#include "write_way.h"

#include <cerrno>

namespace {

WriteWay afterFailedReplace(const FailedReplace& failed, bool grows)
{
    // Only a failed write depends on the error.
    switch (failed.step) {
    case ReplaceStep::makeFile:
    case ReplaceStep::identity:
    case ReplaceStep::rename: return WriteWay::inPlace;
    case ReplaceStep::write: break;
    }
    const bool diskFull = failed.error == ENOSPC || failed.error == EDQUOT;
    return diskFull && !grows ? WriteWay::inPlace : WriteWay::refuse;
}

}  // namespace

WriteWay WRITEWAY(const WriteFacts& facts)
{
    using Found = WriteFacts::Found;
    if (facts.interrupted) return WriteWay::refuse;
    if (facts.found == Found::nothing) return WriteWay::makeNew;
    if (facts.found == Found::other) return WriteWay::asItIs;
    if (!facts.nameIsTheFile || !facts.oneLink) return WriteWay::inPlace;
    if (!facts.failedReplace) return WriteWay::replace;
    return afterFailedReplace(*facts.failedReplace, facts.grows);
}
