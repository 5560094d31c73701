#pragma once

#include <filesystem>
#include <optional>

#include "platform/device/bitmap.h"
#include "platform/device/platform_identity.h"

namespace CLI {
class App;
}

namespace dogear {

/// Where the running program lies. The bundled stories and the game's assets are beside it.
[[nodiscard]] std::filesystem::path ProgramFolder();

/// What the game and the tools that run it can be told on the command line.
struct Options {
    /// The command line will write into this object.
    void AddTo(CLI::App& commandLine);

    std::filesystem::path assetsFolder = ProgramFolder() / "assets";
    std::filesystem::path contentFolder = ProgramFolder() / "content";
    std::filesystem::path dataFolder;  ///< Empty for the program's default.
    PlatformIdentity platform = PlatformIdentity::Android;
    std::optional<PixelSize> size;
    int topInset = 0;
    int bottomInset = 0;
};

}  // namespace dogear
