#pragma once

#include <memory>
#include <vector>

#include "platform/device/display.h"
#include "platform/graphics/panel_style.h"

namespace dogear {

/// A box as it is painted into a texture. Its lengths are in pixels, with y pointing down.
struct BoxImage {
    PanelStyle style;
    PixelSize size;
    bool isSmooth = false;  ///< It will be turned.

    /// The room on each side of the box, for its shadow.
    [[nodiscard]] int Margin() const;
    /// How far from its ends the box stops changing, but for a gradient. What lies between can be stretched.
    [[nodiscard]] int CornerSize() const;
    [[nodiscard]] PixelSize TextureSize() const { return {size.width + 2 * Margin(), size.height + 2 * Margin()}; }

    friend bool operator==(const BoxImage&, const BoxImage&) = default;
};

/// Paints boxes and keeps them. Fill, border and shadow are one image, so none shows through another as they fade.
class BoxCache {
public:
    explicit BoxCache(IDisplay& display) : display(display) {}

    [[nodiscard]] const ITexture& Get(const BoxImage& image);
    /// If it has grown large, drops the textures that nobody has asked for since the last call.
    void Trim();

private:
    struct Entry {
        BoxImage image;
        std::unique_ptr<ITexture> texture;
        bool isUsed = true;
    };

    IDisplay& display;
    std::vector<Entry> entries;
};

}  // namespace dogear
