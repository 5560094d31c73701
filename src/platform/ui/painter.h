#pragma once

#include <span>

#include "platform/core/sprite.h"
#include "platform/graphics/box_cache.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/glyph_atlas.h"
#include "platform/graphics/picture_cache.h"
#include "platform/graphics/picture_slot.h"

namespace dogear {

class Canvas;
class Element;
struct ImageStyle;
struct PlacedGlyph;

/// Walks trees of elements and turns what they draw into a draw list. An element draws in its own space; upright
/// edges and baselines end up on whole pixels.
class Painter {
public:
    Painter(IDisplay& display, std::filesystem::path assetsFolder);

    /// The canvases lie in `area`, and the surround beside it. The list lasts until the next call.
    std::span<const Quad> Paint(std::span<Canvas* const> canvases, const PixelRect& area, PictureFrame& frame);
    [[nodiscard]] const PictureCache& Pictures() const { return pictures; }
    /// What lies beside the canvases' area.
    void SetSurround(Color color) { surround = color; }

    // For `Element::Draw`.

    /// Whether anything drawn in or close to that rectangle could be seen.
    [[nodiscard]] bool CanShow(const Rect& rect, float margin) const;
    void DrawBox(const Rect& rect, const PanelStyle& style);
    /// `corner` is the top left one of the rectangle that the glyphs were placed in.
    void DrawGlyphs(Vec2 corner, std::span<const PlacedGlyph> glyphs, Color color);
    void DrawPicture(const Rect& rect, const Sprite& sprite, const ImageStyle& style, PictureSlot& slot);

private:
    /// What an element inherits from those above it.
    struct State {
        Transform toPixels;
        Color tint = Color::White();
        float pressScale = 1;  ///< The part of the transform's scale that comes from being pressed.
        PixelRect clip;
    };

    /// Where a rectangle comes to lie: in `target`, mirrored left to right if need be, and then turned.
    struct Pose {
        PixelRect target;
        Vec2 scale;
        float degrees = 0;
        bool isMirrored = false;
    };

    void FillBeside(const PixelRect& area, const PixelRect& screen);
    void Visit(Element& element, bool isCell);
    void Press(const Rect& rect, float amount);
    [[nodiscard]] Pose PoseOf(const Rect& rect) const;
    [[nodiscard]] bool Overlaps(const Rect& rect, const Rect& pixels) const;
    void AddSlices(const BoxImage& image, const PixelRect& target, Color color);
    void Add(const ITexture* texture, const PixelRect& source, const PixelRect& target, Color color, float degrees = 0);

    IDisplay& display;
    GlyphAtlas atlas;
    BoxCache boxes;
    PictureCache pictures;
    DrawList list;

    State state;
    PictureFrame pictureFrame;
    float canvasScale = 1;
    Rect nearScreen;
    Color surround = Color::Black();
};

}  // namespace dogear
