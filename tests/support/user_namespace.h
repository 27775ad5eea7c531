// How the tests get mounts of their own. Root makes them where it is; an
// ordinary user first enters a user namespace of its own, mapping only its
// own uid and gid, so that files keep their real owner. There it holds
// every capability, and a program it starts, running with that non-zero
// uid, holds none.
#pragma once

#include <optional>
#include <string>

// The lines for /proc/self/uid_map and gid_map, made before a fork.
struct OwnIdMaps {
    char uids[32];
    char gids[32];
};
OwnIdMaps ownIdMaps();

// Makes the calling process a user namespace of its own. Async-signal-safe,
// for a child between fork and exec; the process must have one thread.
bool enterOwnUserNamespace(const OwnIdMaps& maps);

// Hides the calling process's /proc/PID/fd under a tmpfs in a mount
// namespace of its own: no unnamed file can be named there. The buffer
// holds the folder's name. Async-signal-safe.
bool hideOwnFdFolder(char (&buffer)[32]);

// Why the tests cannot have mounts of their own here (no root, and no user
// namespaces), or none.
std::optional<std::string> mountsUnavailable();
