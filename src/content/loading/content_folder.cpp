/*
 * Resolves a writer's relative path against one root folder and sorts the result into a file,
 * something missing, something that is no file, or something outside. The constructor resolves the
 * root once, and Find compares with it on each call. Subfolders asks Find before it lists
 * anything. CheckFileName works on a bare id, before that is built into a path.
 */
#include "content/loading/content_folder.h"

#include <algorithm>

namespace dogear {

namespace fs = std::filesystem;

// A folder that can't be resolved leaves `root` empty, and Find then answers Missing to whatever
// it is asked. The links in the root must be resolved here, because Find compares it with paths
// whose links are resolved.
ContentFolder::ContentFolder(const fs::path& folder, bool measuresPictures) : measuresPictures(measuresPictures) {
    std::error_code error;
    root = fs::canonical(folder, error);
}

ContentFolder::Entry ContentFolder::Find(const std::string& relativePath) const {
    constexpr size_t MaxPathLength = 4096;
    // The system ends a path at a null character, so text after one would be checked here but not
    // be part of the name that is opened.
    const bool isPath = relativePath.size() <= MaxPathLength && relativePath.find('\0') == std::string::npos;
    if (root.empty() || !isPath) return {Status::Missing};
    // Joining an absolute path to the root would replace the root.
    if (fs::path(relativePath).is_absolute()) return {Status::Outside};

    // Without its ".." steps first: behind a missing folder, they could hide a link from being resolved.
    std::error_code error;
    // The weak form accepts a path whose last steps don't exist, so a missing file still gets a
    // full path for its entry.
    const fs::path path = fs::weakly_canonical((root / relativePath).lexically_normal(), error);
    if (error) return {Status::Missing};
    // Compares whole steps, not letters: for the root /data/content, /data/content/a runs through
    // all of the root, while /data/content2/a differs at its second name and is outside.
    if (std::mismatch(root.begin(), root.end(), path.begin(), path.end()).first != root.end()) return {Status::Outside};

    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) return {Status::Missing, path.string()};
    return fs::is_regular_file(status) ? Entry{Status::File, path.string()} : Entry{Status::NotAFile};
}

std::vector<std::string> ContentFolder::Subfolders(const std::string& relativePath) const {
    std::vector<std::string> names;
    // NotAFile also covers a pipe or a device; opening the iterator on one fails, which makes it
    // equal to `end`, and the list stays empty.
    if (Find(relativePath).status != Status::NotAFile) return names;

    std::error_code error;
    for (fs::directory_iterator entry(root / relativePath, error), end; entry != end; entry.increment(error)) {
        if (entry->is_directory(error)) names.push_back(entry->path().filename().string());
    }
    // The system lists a folder in no fixed order.
    std::ranges::sort(names);
    return names;
}

const char* Describe(ContentFolder::Status status) {
    switch (status) {
        case ContentFolder::Status::File: return "can't be read";
        case ContentFolder::Status::Missing: return "is missing";
        case ContentFolder::Status::NotAFile: return "is not a file";
        case ContentFolder::Status::Outside: return "lies outside the content folder";
    }
    return "";
}

bool CheckFileName(const std::string& id, const Place& place, Mistakes& mistakes) {
    if (id.empty()) return false;  // That has been reported where it was read.

    // The unsigned parameter matters: as signed chars, the bytes of a letter such as 'é' would be
    // negative, and so count as controls.
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
    if (id != "." && id != ".." && std::ranges::none_of(id, isForbidden)) return true;
    mistakes.Add(Severity::Fatal, place, "the id " + Quoted(id) + " can't be the name of a file or folder");
    return false;
}

}  // namespace dogear
