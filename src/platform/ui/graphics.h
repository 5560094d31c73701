#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>

#include "platform/device/bitmap.h"
#include "platform/device/screen.h"

namespace dogear {

class Canvas;
class FontLibrary;
class IClock;
class IDisplay;
class Painter;

/// Turns trees of elements into frames on the display, and keeps the fonts and pictures that this takes.
class Graphics {
public:
    /// `assetsFolder` holds the fonts and the game's own pictures.
    Graphics(const IClock& clock, IDisplay& display, std::filesystem::path assetsFolder);
    ~Graphics();

    [[nodiscard]] ScreenMetrics Metrics() const;
    [[nodiscard]] FontLibrary& Fonts() { return *fonts; }

    /// A screen wider than `widthOverHeight` shows the canvases at that shape in its middle, at its full height, and
    /// `surround` on either side of them. Until this is called, they cover all of it.
    void KeepShape(float widthOverHeight, Color surround);
    /// Where the canvases lie, in pixels from the screen's top left corner.
    [[nodiscard]] PixelRect CanvasArea() const;
    /// Something on screen has changed.
    void MarkDirty() { isDirty = true; }
    /// The last frame stays on the screen until the pictures of the next one are decoded, for a scene that would
    /// otherwise open half empty.
    void HoldUntilPicturesArrive();

    /// The frame's drawing step: takes in decoded pictures and, if anything changed, draws the canvases, lowest first.
    /// It builds a draw list and hands that to `IDisplay::Present`.
    void Draw(std::span<Canvas* const> canvases);
    /// Draws now, for a photograph: waits for every picture, and shows each sharp and fully eased in.
    void DrawStill(std::span<Canvas* const> canvases);
    /// Whether `Draw` has something to do even if nothing else happens.
    [[nodiscard]] bool NeedsFrame() const;

    [[nodiscard]] size_t FramesDrawn() const { return framesDrawn; }
    [[nodiscard]] size_t ResidentPictures() const;

private:
    const IClock& clock;
    IDisplay& display;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<Painter> painter;
    std::optional<float> widestShape;
    bool isDirty = true;
    bool isHolding = false;
    size_t framesDrawn = 0;
};

}  // namespace dogear
