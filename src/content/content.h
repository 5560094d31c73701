#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/gallery_content_data.h"
#include "content/settings/settings.h"
#include "content/story/stories_container.h"

namespace dogear {

/// A content folder, opened. Its sprites hold absolute paths.
struct Content {
    Settings settings;
    GalleryContentData gallery;
    StoriesContainer stories;
};

/// Mistakes that stop the game. Its `what()` has one line for each: "FILE:LINE: what is wrong".
class ContentError : public std::runtime_error {
public:
    /// `folder` is the one whose files the lines name.
    ContentError(std::filesystem::path folder, std::vector<std::string> lines);

    [[nodiscard]] const std::filesystem::path& Folder() const { return folder; }
    [[nodiscard]] const std::vector<std::string>& Lines() const { return lines; }

private:
    std::filesystem::path folder;
    std::vector<std::string> lines;
};

/// Reads the settings and the catalogue, and leaves each story until it is asked for.
///
/// Throws `ContentError` if the game can't start with them. Mistakes that the game can live with, such as a missing
/// picture, are left to `CheckContent`.
[[nodiscard]] Content LoadContent(const std::filesystem::path& folder);

/// Reads everything and gives every mistake as "FILE:LINE: what is wrong".
[[nodiscard]] std::vector<std::string> CheckContent(const std::filesystem::path& folder);

}  // namespace dogear
