// A file being made in a folder, which takes its name only once complete.
#pragma once

#include <optional>
#include <string>

// Unnamed while written where the system offers it (O_TMPFILE), so that
// not even SIGKILL leaves it behind; elsewhere under a short hidden name of
// its own (".keldo-" and six letters, which fits beside any name), removed
// again unless the file is named.
class NewFile {
public:
    // Made as any new file there is: 0666 through the creation mask and the
    // folder's default ACL. None when the folder takes no new file. The
    // folder is empty for the current one, or ends in "/".
    static std::optional<NewFile> make(const std::string& folder);
    NewFile(NewFile&& other) noexcept;
    NewFile& operator=(NewFile&&) = delete;
    ~NewFile();

    int fd() const { return fd_; }
    // Closes the file and gives it the path, replacing the file there. With
    // replace false nothing is expected there, and an unnamed file is
    // linked to the path directly. False when it cannot; then it is gone.
    bool name(const std::string& path, bool replace);

private:
    NewFile(std::string folder, int fd, bool unnamed);
    bool closed();

    std::string folder_;
    int fd_;
    bool unnamed_;
    std::string hidden_;  // its hidden name while it has one
};
