#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/device/display.h"

namespace dogear {

class Typeface;

/// Keeps glyphs as they appear on the screen, at their real size and angle, so that text is never scaled.
class GlyphAtlas {
public:
    struct Stamp {
        const ITexture* texture = nullptr;  ///< None for a glyph without ink.
        PixelRect source;
        PixelRect target;
    };

    explicit GlyphAtlas(IDisplay& display) : display(display) {}

    /// `toPixels` takes the glyph's ems to the screen.
    [[nodiscard]] Stamp Get(const Typeface& typeface, unsigned glyph, const Transform& toPixels);
    /// Starts afresh if it has grown large, which ends all stamps.
    void Trim();

private:
    struct Key {
        const Typeface* typeface = nullptr;
        unsigned glyph = 0;
        std::array<int, 6> transform{};  ///< In steps of a fraction of a pixel.

        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    [[nodiscard]] Stamp Rasterize(const Key& key);
    [[nodiscard]] PixelRect Allocate(PixelSize size);

    IDisplay& display;
    std::unordered_map<Key, Stamp, KeyHash> stamps;  ///< With targets about the pen's pixel.
    std::vector<std::unique_ptr<ITexture>> pages;
    PixelRect shelf;  ///< The filled part of the last page's lowest row.
};

}  // namespace dogear
