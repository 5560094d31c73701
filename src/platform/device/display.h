#pragma once

#include <memory>
#include <span>

#include "platform/device/bitmap.h"
#include "platform/device/screen.h"

namespace dogear {

class IPictureDecoder;

struct TextureOptions {
    bool isSmooth = false;  ///< Scaling and turning blend neighbouring pixels.
    bool isOpaque = false;  ///< A promise that makes it quicker to draw.
};

/// Pixels that the display can draw. It must not outlive its display.
class ITexture {
public:
    virtual ~ITexture() = default;

    /// Puts the bitmap's top left corner there. What was never written is undefined.
    virtual void Write(int x, int y, const Bitmap& bitmap) = 0;
};

/// The one thing that a display draws: a rectangle, plain or copied from a texture. This is quick without a graphics
/// processor too, and looks the same.
struct Quad {
    const ITexture* texture = nullptr;
    PixelRect source;
    PixelRect target;
    float degrees = 0;  ///< Clockwise about the target's centre; only with a texture.
    Color color;        ///< Multiplies the texture.
    PixelRect clip;
};

/// The device's screen.
class IDisplay {
public:
    virtual ~IDisplay() = default;

    [[nodiscard]] virtual ScreenMetrics Metrics() const = 0;
    [[nodiscard]] virtual IPictureDecoder& Decoder() = 0;
    [[nodiscard]] virtual std::unique_ptr<ITexture> CreateTexture(PixelSize size, TextureOptions options) = 0;
    /// Shows a frame: the quads in order, over black.
    virtual void Present(std::span<const Quad> quads) = 0;
};

}  // namespace dogear
