#pragma once

#include <filesystem>
#include <string>

namespace dogear {

/// What a fresh process took from its start to its first frame on the screen.
struct Launch {
    double seconds = 0;
    double peakBytes = 0;
    std::string renderer;
    std::string width;
    std::string height;
};

/// Starts the game's own program, and ends it at its first frame. Throws if it shows none.
[[nodiscard]] Launch LaunchGame(const std::filesystem::path& contentFolder);
/// Likewise an empty SDL window, of the size and with the renderer that the game has had.
[[nodiscard]] Launch LaunchBareWindow(const Launch& game);

/// The most memory that a process has had resident.
[[nodiscard]] double PeakBytes(const std::string& process = "self");

}  // namespace dogear
