#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace dogear {

struct TestChapter {
    /// The nodes of its scene "main", one to a line, as in "{id: fog, type: Context, message: Fog.}". An `Initial`
    /// node is put before them.
    std::vector<std::string> nodes;
    std::vector<std::string> laterNodes;  ///< Likewise, of a scene "later", if it has one.
    int priceKeys = 0;
    bool isReleased = true;
};

/// A content folder for a whole-game test. The default is the bundled one.
struct TestContent {
    [[nodiscard]] std::filesystem::path Path() const { return folder ? folder->Path() : DOGEAR_BUILD_DIR "/content"; }

    std::shared_ptr<TempFolder> folder;  ///< A test may write over its files, also before a restart.
};

/// The start story "ferry", with the chapters "ch1", "ch2"... titled "Tide 1", "Tide 2"...; and the one-line romance
/// "letters". Their cast, wardrobe and backdrops are listed in test_content.cpp. The pictures do not exist.
[[nodiscard]] TestContent Chapters(const std::vector<TestChapter>& chapters, bool isDev = false);

/// `Chapters` with just one.
[[nodiscard]] inline TestContent Story(std::vector<std::string> nodes) {
    return Chapters({{.nodes = std::move(nodes)}});
}

/// A narration that reads as its id.
[[nodiscard]] inline std::string Line(const std::string& id) {
    return "{id: \"" + id + "\", type: Context, narratorData: narrator, message: \"" + id + "\"}";
}

}  // namespace dogear
