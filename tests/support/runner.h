// Who runs keldo with ChildSettings::unprivileged: the user nobody when
// the tests run as root, so that root's powers are gone; else the caller.
#pragma once

#include <sys/types.h>

// The uid and gid of the user nobody; throws where there is none.
uid_t nobodyUser();
gid_t nobodyGroup();
uid_t runnerUser();
gid_t runnerGroup();
