#pragma once

#include "support/temp_folder.h"

namespace dogear {

/// A content folder in a temporary place. It names no time server.
class Library {
public:
    struct Shape {
        int stories = 1;
        int chapters = 1;  ///< In each story; a chapter is one scene.
        int nodes = 100;   ///< In each scene.
    };

    /// The lines that a generated scene plays. They are its last, so that any search for them would show.
    static constexpr int PlayedLines = 98;

    struct Listing {
        int listedStories = 10;  ///< In all; those that are not bundled are coming soon.
    };

    /// The bundled stories.
    Library();
    /// Stories in which one character talks before a backdrop, with the bundled art.
    explicit Library(Shape shape);
    /// The bundled stories, among others that the catalogue lists as coming soon.
    explicit Library(Listing listing);

    [[nodiscard]] const std::filesystem::path& Path() const { return folder.Path(); }

private:
    /// Takes the bundled line for that key out of the settings, and adds one with this value.
    void Set(const std::string& key, const std::string& value) const;
    /// Gives its entry of the catalogue.
    [[nodiscard]] std::string WriteStory(const std::string& id, int chapters) const;
    void Link(const std::filesystem::path& file, const std::filesystem::path& link) const;

    TempFolder folder;
};

}  // namespace dogear
