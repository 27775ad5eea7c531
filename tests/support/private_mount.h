// A mount for one test, made in a mount namespace of the test process's
// own with every mount private, so that nothing outside the process sees
// it; keldo, started from the test, runs in that namespace. Where only a
// user namespace allows it, the process first enters one of its own
// (user_namespace.h): a test calls mountsUnavailable() first and skips
// with the reason it gives.
#pragma once

#include <filesystem>
#include <string>

class PrivateMount {
public:
    // A tmpfs with these options ("size=32k,nr_inodes=3") on the folder.
    static PrivateMount tmpfs(const std::filesystem::path& folder, const std::string& options);
    // The file (or folder) seen also at the target, as a container's volume.
    static PrivateMount bind(const std::filesystem::path& source, const std::filesystem::path& target);
    PrivateMount(PrivateMount&& other) noexcept;
    PrivateMount& operator=(PrivateMount&&) = delete;
    ~PrivateMount();

private:
    explicit PrivateMount(std::filesystem::path target);
    std::filesystem::path target_;
};
