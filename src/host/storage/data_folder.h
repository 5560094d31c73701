#pragma once

#include <filesystem>

#include "host/file_descriptor.h"
#include "host/storage/files.h"

namespace dogear {

/// The folder that holds all that the game keeps between runs. Only one game at a time can have it open.
class DataFolder {
public:
    /// The user's own, under XDG_DATA_HOME or else HOME. Throws `StorageError` if neither is set.
    [[nodiscard]] static std::filesystem::path DefaultPath();

    /// Makes the folder if need be. Throws `StorageError` if it can't be opened or another game has it.
    explicit DataFolder(std::filesystem::path folder);

    [[nodiscard]] const std::filesystem::path& Path() const { return path; }
    [[nodiscard]] std::filesystem::path PreferencesPath() const { return path / "prefs"; }

private:
    std::filesystem::path path;
    FileDescriptor lock;
};

}  // namespace dogear
