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

/// Its `what()` has one line for each mistake: "FILE:LINE: what is wrong".
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads the settings and the catalogue, and leaves each story until it is asked for.
///
/// Throws `ContentError` if the game can't start with them. Mistakes that the game can live with, such as a missing
/// picture, are left to `CheckContent`.
[[nodiscard]] Content LoadContent(const std::filesystem::path& folder);

/// Reads everything and gives every mistake as "FILE:LINE: what is wrong".
[[nodiscard]] std::vector<std::string> CheckContent(const std::filesystem::path& folder);

}  // namespace dogear
