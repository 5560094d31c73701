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

/// What `CheckContent` found.
struct ContentCheck {
    /// "FILE:LINE: what is wrong", by file and line.
    std::vector<std::string> mistakes;
    /// Of what is written: the stories that have their file, the chapters that have scenes, and their nodes.
    int stories = 0;
    int chapters = 0;
    int nodes = 0;

    /// For a folder without mistakes: "2 stories, 5 chapters, 612 nodes: no mistakes", so that a writer sees that
    /// the check read what she wrote.
    [[nodiscard]] std::string Summary() const;
};

/// Reads everything and finds every mistake.
[[nodiscard]] ContentCheck CheckContent(const std::filesystem::path& folder);

}  // namespace dogear
