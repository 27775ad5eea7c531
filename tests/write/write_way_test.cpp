// The choice of how a file gets its new bytes, from what is at the name
// and how a replace tried first ended.
#include <gtest/gtest.h>

#include <cerrno>

#include "write_way.h"

namespace {

using Found = WriteFacts::Found;

// One row of the table: a label printed when its expectation fails, the facts given to WRITEWAY,
// and the way it must return.
struct Case {
    const char* name;
    WriteFacts facts;
    WriteWay way;
};

// Builds a row's failed replace. writeError stays 0 except in write-step rows, where the errno
// picks between a full disk and other failures.
FailedReplace at(ReplaceStep step, int writeError = 0) { return FailedReplace{step, writeError}; }

}  // namespace

// Every row runs even after one fails, since EXPECT_EQ does not stop the test.
TEST(WriteWay, EachReasonLeadsToItsWay)
{
    // Rows set only the facts that differ from the defaults: found nothing, nameIsTheFile and
    // oneLink true, grows and interrupted false, and no failed replace. So "a plain file" is a
    // first replace, and setting interrupted turns any row's way into refuse, even makeNew.
    // Designated initializers must keep the declaration order of WriteFacts. The two full-disk
    // rows differ only in grows: ENOSPC without growth gives inPlace, and with growth it gives
    // refuse.
    const Case cases[] = {
        {"nothing there", {.found = Found::nothing}, WriteWay::makeNew},
        {"nothing there, a signal came", {.found = Found::nothing, .interrupted = true}, WriteWay::refuse},
        {"the look or the open refused", {.found = Found::barred}, WriteWay::refuse},
        {"the look or the open refused, a link", {.found = Found::barred, .nameIsTheFile = false}, WriteWay::refuse},
        {"a device or a pipe", {.found = Found::other, .nameIsTheFile = false}, WriteWay::asItIs},
        {"a plain file", {.found = Found::file}, WriteWay::replace},
        {"a plain file that grows", {.found = Found::file, .grows = true}, WriteWay::replace},
        {"a link to a file", {.found = Found::file, .nameIsTheFile = false}, WriteWay::inPlace},
        {"a file with hard links", {.found = Found::file, .oneLink = false}, WriteWay::inPlace},
        {"a plain file, a signal came", {.found = Found::file, .interrupted = true}, WriteWay::refuse},
        {"no new file in the folder", {.found = Found::file, .failedReplace = at(ReplaceStep::makeFile)},
         WriteWay::inPlace},
        {"no new file in the folder, the file grows",
         {.found = Found::file, .grows = true, .failedReplace = at(ReplaceStep::makeFile)}, WriteWay::inPlace},
        {"the new file cannot be the old one's equal",
         {.found = Found::file, .failedReplace = at(ReplaceStep::identity)}, WriteWay::inPlace},
        {"the rename refused", {.found = Found::file, .failedReplace = at(ReplaceStep::rename)},
         WriteWay::inPlace},
        {"a full disk, the file does not grow",
         {.found = Found::file, .failedReplace = at(ReplaceStep::write, ENOSPC)}, WriteWay::inPlace},
        {"a full quota, the file does not grow",
         {.found = Found::file, .failedReplace = at(ReplaceStep::write, EDQUOT)}, WriteWay::inPlace},
        {"a full disk, the file grows",
         {.found = Found::file, .grows = true, .failedReplace = at(ReplaceStep::write, ENOSPC)}, WriteWay::refuse},
        {"past a file-size limit", {.found = Found::file, .failedReplace = at(ReplaceStep::write, EFBIG)},
         WriteWay::refuse},
        {"a failed write of the new file", {.found = Found::file, .failedReplace = at(ReplaceStep::write, EIO)},
         WriteWay::refuse},
        {"a failed close of the new file", {.found = Found::file, .failedReplace = at(ReplaceStep::close)},
         WriteWay::refuse},
        {"a failed close of the new file, the file grows",
         {.found = Found::file, .grows = true, .failedReplace = at(ReplaceStep::close)}, WriteWay::refuse},
        {"a signal while the new file was written",
         {.found = Found::file, .interrupted = true, .failedReplace = at(ReplaceStep::write, EINTR)},
         WriteWay::refuse},
        {"a signal and a refused rename",
         {.found = Found::file, .interrupted = true, .failedReplace = at(ReplaceStep::rename)},
         WriteWay::refuse},
    };
    // Streams the row's name into the failure message, so a broken row names itself.
    for (const auto& c : cases) EXPECT_EQ(WRITEWAY(c.facts), c.way) << c.name;
}
