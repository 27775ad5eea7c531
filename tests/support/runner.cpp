/*
 * Gives the user and group ids that run keldo: those of the user nobody when the effective uid is
 * 0, otherwise the caller's effective ids.
 */
#include "runner.h"

#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

namespace {
const passwd& nobody()
{
    const passwd* entry = ::getpwnam("nobody");
    // getpwnam gives null when there is no such user. Otherwise the entry lives in storage that a
    // later lookup may overwrite, so each caller reads its field at once.
    if (!entry) throw std::runtime_error("no user nobody");
    return *entry;
}
}  // namespace

uid_t nobodyUser() { return nobody().pw_uid; }
gid_t nobodyGroup() { return nobody().pw_gid; }
uid_t runnerUser() { return ::geteuid() == 0 ? nobodyUser() : ::geteuid(); }
gid_t runnerGroup() { return ::geteuid() == 0 ? nobodyGroup() : ::getegid(); }
