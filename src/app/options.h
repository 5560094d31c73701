#pragma once

#include <filesystem>
#include <optional>

#include "platform/device/bitmap.h"
#include "platform/device/platform_identity.h"

namespace CLI {
class App;
}

namespace dogear {

/// Where the bundled stories and the game's assets lie: in share/dogear beside the bin folder of an installed program,
/// or else beside the program itself, as in the build folder.
[[nodiscard]] std::filesystem::path BundleFolder();

/// What the game and the tools that run it can be told on the command line.
struct Options {
    /// The command line will write into this object.
    void AddTo(CLI::App& commandLine);

    std::filesystem::path assetsFolder = BundleFolder() / "assets";
    std::filesystem::path contentFolder = BundleFolder() / "content";
    std::filesystem::path dataFolder;  ///< Empty for the program's default.
    PlatformIdentity platform = PlatformIdentity::Android;
    std::optional<PixelSize> size;
    int topInset = 0;
    int bottomInset = 0;
};

}  // namespace dogear
