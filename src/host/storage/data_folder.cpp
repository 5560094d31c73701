#include "host/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

namespace dogear {
namespace {

namespace fs = std::filesystem;

fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
}

int MakeAndOpen(const fs::path& folder) {
    std::error_code failure;
    fs::create_directories(folder, failure);
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) return descriptor;
    throw StorageError("open the data folder", folder,
                       failure ? failure : std::error_code(errno, std::generic_category()));
}

}  // namespace

fs::path DataFolder::DefaultPath() {
    if (const auto data = PathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "dogear";
    if (const auto home = PathFromEnvironment("HOME"); !home.empty()) return home / ".local/share/dogear";
    throw StorageError("Cannot tell where to keep the saved game: neither XDG_DATA_HOME nor HOME is set.");
}

DataFolder::DataFolder(fs::path folder) : path(std::move(folder)), lock(MakeAndOpen(path)) {
    // Locking the folder itself writes nothing, and the lock ends with the process however that ends.
    // A file system that has no locks is no reason not to play.
    if (flock(lock.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw StorageError(fmt::format("Another game is already running on the data folder '{}'.", path.string()));
    }
}

}  // namespace dogear
