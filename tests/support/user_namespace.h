// How the tests get mounts of their own. A trial in a child process finds
// the way once: directly (root with CAP_SYS_ADMIN), or in a user namespace
// of the process's own, where it holds every capability. There root maps
// every id, so that files keep their owners and a child may still become
// the user nobody; an ordinary user maps only its own uid and gid, and a
// program it starts holds no capability.
#pragma once

#include <optional>
#include <string>

enum class MountWay { direct, ownUserNamespace };

// The lines for uid_map and gid_map, made before a fork.
struct IdMaps {
    char uids[32];
    char gids[32];
    // Root's maps of every id, which only a process outside the namespace
    // may write.
    bool everyId;
};
IdMaps idMaps();

// The three below return the step that failed, with errno telling why, or
// null. Async-signal-safe, for a child between fork and exec; the process
// must have one thread.

// Makes the calling process a user namespace of its own with these maps.
const char* enterOwnUserNamespace(const IdMaps& maps);

// Mounts in a mount namespace of the calling process's own, every mount
// made private first, so that nothing outside the process sees it.
const char* mountInOwnNamespace(const char* source, const char* target, const char* type, unsigned long flags,
                                const char* options);

// Hides the calling process's /proc/PID/fd under a tmpfs in a mount
// namespace of its own: no unnamed file can be named there. The buffer
// holds the folder's name.
const char* hideOwnFdFolder(char (&buffer)[32]);

// Where both ways are refused, why: the whole text a skipped test gives;
// none where the tests can mount. Throws std::runtime_error, naming the
// step, where the trial failed after a namespace was made.
std::optional<std::string> mountsUnavailable();

// The way the trial found; throws where there is none.
MountWay mountWay();

// A step of a child's set-up that failed, as the child sends it to its
// parent through a pipe: a forked child's names of the steps have the same
// addresses as the parent's.
struct FailedStep {
    const char* step = nullptr;
    int error = 0;
};
