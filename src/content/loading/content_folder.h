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

    /// The game leaves a picture to be measured when it is drawn; the check opens each that the files name.
    explicit ContentFolder(const std::filesystem::path& folder, bool measuresPictures = false);

    [[nodiscard]] Entry Find(const std::string& relativePath) const;
    [[nodiscard]] bool MeasuresPictures() const { return measuresPictures; }
    /// The names of the folders in one of its folders, sorted.
    [[nodiscard]] std::vector<std::string> Subfolders(const std::string& relativePath) const;

private:
    std::filesystem::path root;
    bool measuresPictures;
};

/// Why a file with that status can't be used, as in "is missing".
[[nodiscard]] const char* Describe(ContentFolder::Status status);

/// Whether an id can be one step of a path; if not, that is a fatal mistake at `place`.
[[nodiscard]] bool CheckFileName(const std::string& id, const Place& place, Mistakes& mistakes);

}  // namespace dogear
