#include "host/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>

#include "host/file_descriptor.h"

namespace dogear {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view action, const fs::path& file) {
    throw StorageError(action, file, std::error_code(errno, std::generic_category()));
}

[[noreturn]] void FailAsNoRegularFile(std::string_view action, const fs::path& file) {
    throw StorageError(fmt::format("Cannot {} '{}': It is not a regular file.", action, file.string()));
}

/// Never waits for a reader or a writer at the other end, as opening a named pipe would. A failure names `shownAs`.
FileDescriptor OpenRegular(std::string_view action, const fs::path& file, int flags, const fs::path& shownAs) {
    FileDescriptor descriptor(open(file.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600));
    // A named pipe that nobody reads can't even be opened to write.
    if (!descriptor.IsOpen() && errno == ENXIO) FailAsNoRegularFile(action, shownAs);
    if (!descriptor.IsOpen()) Fail(action, shownAs);
    struct stat status {};
    if (fstat(descriptor.Get(), &status) != 0) Fail(action, shownAs);
    if (!S_ISREG(status.st_mode)) FailAsNoRegularFile(action, shownAs);
    // Back to waiting for the disk, as every read and write here may.
    fcntl(descriptor.Get(), F_SETFL, fcntl(descriptor.Get(), F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

FileDescriptor OpenToWrite(const fs::path& file, int flags, const fs::path& shownAs) {
    std::error_code ignored;  // Opening fails then, and says why.
    fs::create_directories(file.parent_path(), ignored);
    return OpenRegular("write", file, O_WRONLY | O_CREAT | flags, shownAs);
}

bool WriteAll(const FileDescriptor& output, std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = write(output.Get(), text.data(), text.size());
        if (count < 0) return false;
        text.remove_prefix(static_cast<size_t>(count));
    }
    return true;
}

fs::path DraftOf(const fs::path& file) {
    return file.parent_path() / ("." + file.filename().string() + ".new");
}

void WriteDraft(const fs::path& file, std::string_view text) {
    // A new file every time: whatever lies at the draft's name, a link too, is only ever removed, never written.
    unlink(DraftOf(file).c_str());
    const auto draft = OpenToWrite(DraftOf(file), O_EXCL | O_NOFOLLOW, file);
    if (!WriteAll(draft, text) || fsync(draft.Get()) != 0) Fail("write", file);
}

void Rename(const fs::path& from, const fs::path& to) {
    if (rename(from.c_str(), to.c_str()) != 0) Fail("write", to);
}

/// Makes a rename outlast a power cut, on the file systems that can.
void SyncFolder(const fs::path& path) {
    const FileDescriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen()) fsync(folder.Get());
}

}  // namespace

StorageError::StorageError(std::string_view action, const fs::path& path, std::error_code reason)
    : std::runtime_error(fmt::format("Cannot {} '{}': {}.", action, path.string(), reason.message())) {}

std::string Files::Read(const fs::path& file) {
    const FileDescriptor input = OpenRegular("read", file, O_RDONLY, file);

    std::string text;
    std::array<char, 16'384> chunk;
    while (const ssize_t count = read(input.Get(), chunk.data(), chunk.size())) {
        if (count < 0) Fail("read", file);
        text.append(chunk.data(), static_cast<size_t>(count));
    }
    return text;
}

void Files::Replace(const FileTexts& files) {
    try {
        for (const auto& [file, text] : files) WriteDraft(file, text);
        for (const auto& [file, text] : files) Rename(DraftOf(file), file);
    } catch (const StorageError&) {
        for (const auto& [file, text] : files) unlink(DraftOf(file).c_str());
        throw;
    }
    for (const auto& [file, text] : files) SyncFolder(file.parent_path());
}

void Files::Append(const fs::path& file, std::string_view text, std::uintmax_t maxBytes) {
    std::error_code absence;
    std::uintmax_t size = fs::file_size(file, absence);
    if (absence) size = 0;
    if (size > 0 && size + text.size() > maxBytes) {
        Rename(file, fs::path(file) += ".old");
        size = 0;
    }

    const auto output = OpenToWrite(file, O_APPEND, file);
    if (WriteAll(output, text)) return;

    // Half a line would spoil the one that is appended next.
    const std::error_code reason(errno, std::generic_category());
    std::error_code ignored;
    fs::resize_file(file, size, ignored);
    throw StorageError("write", file, reason);
}

}  // namespace dogear
