// A file being made in a folder, which takes its name only once complete.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

#include "descriptor.h"

// Unnamed while written where the system offers it (O_TMPFILE), so that
// not even SIGKILL leaves it behind; elsewhere under a short hidden name of
// its own (".keldo-" and six letters or digits, which fits beside any
// name), removed again unless the file is named.
class NewFile {
public:
    // Made with this mode through the creation mask and the folder's
    // default ACL: 0666 for a file that keeps it, as any new file there;
    // 0600 for one that takes another file's mode later, so that nobody
    // else can open it meanwhile. None when the folder takes no new file.
    // The folder is empty for the current one, or ends in "/".
    static std::optional<NewFile> make(const std::string& folder, mode_t mode);
    NewFile(NewFile&& other) noexcept;
    NewFile& operator=(NewFile&&) = delete;
    ~NewFile();

    int fd() const { return file_.fd(); }

    enum class Placed { done, closeFailed, refused };
    // Closes the file and gives it the path, where nothing may be: a file
    // that appeared there meanwhile is kept, and this fails.
    Placed claim(const std::string& path);
    // Closes the file and renames it over the file at the path.
    Placed replace(const std::string& path);

private:
    NewFile(std::string folder, int fd, bool unnamed);

    std::string folder_;
    Descriptor file_;
    bool unnamed_;
    std::string hidden_;  // its hidden name while it has one
};
