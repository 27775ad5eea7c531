/*
 * Makes tmpfs and bind mounts for a test, and unmounts each when its PrivateMount is destroyed.
 * Every mount goes through mountOrThrow, which first enters the process's own user namespace where
 * mountWay asks for one. Failures become exceptions naming the failed step and errno.
 */
#include "private_mount.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/mount.h>
#include <unistd.h>

#include "user_namespace.h"

namespace {

// Where the trial found the way through a user namespace, the test process
// enters one of its own once, before its first mount.
void enterUserNamespaceOnce()
{
    if (mountWay() != MountWay::ownUserNamespace) return;
    // The static initializer tries the entry once per process, and its result, empty on success,
    // is thrown again on each later call, so a failed entry is not retried.
    static const std::string failure = [] {
        const char* step = enterOwnUserNamespace(idMaps());
        return step ? step + std::string(": ") + std::strerror(errno) : std::string();
    }();
    if (!failure.empty()) throw std::runtime_error("cannot enter a user namespace of its own: " + failure);
}

void mountOrThrow(const char* source, const std::filesystem::path& target, const char* type, unsigned long flags,
                  const char* options)
{
    enterUserNamespaceOnce();
    if (const char* step = mountInOwnNamespace(source, target.c_str(), type, flags, options))
        throw std::runtime_error("cannot mount on " + target.string() + ": " + step + ": " + std::strerror(errno));
}

}  // namespace

PrivateMount::PrivateMount(std::filesystem::path target) : target_(std::move(target)) {}

// Clearing the source's target leaves only the new object to unmount.
PrivateMount::PrivateMount(PrivateMount&& other) noexcept : target_(std::move(other.target_)) { other.target_.clear(); }

PrivateMount::~PrivateMount()
{
    // A moved-from object has an empty target and unmounts nothing. MNT_DETACH detaches the mount
    // even while files in it are still open.
    if (!target_.empty()) ::umount2(target_.c_str(), MNT_DETACH);
}

PrivateMount PrivateMount::tmpfs(const std::filesystem::path& folder, const std::string& options)
{
    mountOrThrow("keldo-test", folder, "tmpfs", 0, options.c_str());
    return PrivateMount(folder);
}

PrivateMount PrivateMount::bind(const std::filesystem::path& source, const std::filesystem::path& target)
{
    mountOrThrow(source.c_str(), target, nullptr, MS_BIND, nullptr);
    return PrivateMount(target);
}
