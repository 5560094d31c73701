#pragma once

#include <filesystem>
#include <span>

#include "platform/device/screen.h"

namespace dogear {

class Canvas;
class IDisplay;

/// Turns trees of elements into frames on the display, and keeps the fonts and pictures that this takes.
class Graphics {
public:
    /// `assetsFolder` holds the fonts and the game's own pictures.
    Graphics(IDisplay& display, std::filesystem::path assetsFolder);
    ~Graphics();

    [[nodiscard]] ScreenMetrics Metrics() const;

    /// Something on screen has changed.
    void MarkDirty();
    /// The last frame stays on the screen until the pictures of the next one are decoded, for a scene that would
    /// otherwise open half empty.
    void HoldUntilPicturesArrive();

    /// The frame's drawing step: takes in decoded pictures and, if anything changed, draws the canvases, lowest first.
    void Draw(std::span<Canvas* const> canvases);
    /// Whether `Draw` has something to do even if nothing else happens.
    [[nodiscard]] bool NeedsFrame() const;
};

}  // namespace dogear
