#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace dogear {

/// Its message is a whole sentence, fit to be shown to the player.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    /// Reads "Cannot ACTION 'PATH': REASON."
    StorageError(std::string_view action, const std::filesystem::path& path, std::error_code reason);
};

using FileTexts = std::map<std::filesystem::path, std::string>;

/// These wait for the disk, and throw `StorageError`. Those that write make the folders that they need. They take
/// only regular files: anything else at a file's name, such as a named pipe or a device, is a file that can't be
/// read or written, and opening it never blocks.
namespace Files {

[[nodiscard]] std::string Read(const std::filesystem::path& file);

/// Each file is at every moment wholly old or wholly new, and none is touched until all new texts are on the disk.
/// They get there under hidden names that are always the same, so an interrupted run leaves at most one for each.
void Replace(const FileTexts& files);

/// A file that would grow beyond `maxBytes` first becomes FILE.old, in place of the last one.
void Append(const std::filesystem::path& file, std::string_view text, std::uintmax_t maxBytes);

}  // namespace Files
}  // namespace dogear
