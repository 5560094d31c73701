#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/loading/mistakes.h"

namespace dogear {

/// The only way from a path that a writer gave to a file: nothing outside the folder is ever opened.
class ContentFolder {
public:
    enum class Status {
        File,
        Missing,
        NotAFile,  ///< A folder, a pipe or a device.
        Outside,   ///< By "..", by an absolute path or through a link.
    };

    struct Entry {
        Status status;
        /// Absolute; empty unless it is a file or missing.
        std::string path;
    };

    explicit ContentFolder(const std::filesystem::path& folder);

    [[nodiscard]] Entry Find(const std::string& relativePath) const;
    /// The names of the folders in one of its folders, sorted.
    [[nodiscard]] std::vector<std::string> Subfolders(const std::string& relativePath) const;

private:
    std::filesystem::path root;
};

/// Why a file with that status can't be used, as in "is missing".
[[nodiscard]] const char* Describe(ContentFolder::Status status);

/// Whether an id can be one step of a path; if not, that is a fatal mistake at `place`.
[[nodiscard]] bool CheckFileName(const std::string& id, const Place& place, Mistakes& mistakes);

}  // namespace dogear
