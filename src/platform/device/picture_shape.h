#pragma once

#include "platform/device/bitmap.h"

namespace dogear {

enum class ImageFit {
    Fit,      ///< All of the picture, as large as the rectangle allows.
    Cover,    ///< All of the rectangle, with the picture cropped.
    Stretch,  ///< Both, at the cost of the picture's shape.
};

/// How a bitmap is made from a picture file.
struct PictureCut {
    Rect area;       ///< The part of the file that is used, in its pixels.
    PixelSize size;  ///< Never larger than the area.
    /// The part of a bitmap of that size that is ever drawn, which alone is made: for a picture cropped when drawn, the
    /// box's share of it, with pixels to spare for smooth sampling; else all of it.
    PixelRect kept;
    float radius = 0;
    bool isMirrored = false;
    bool hasSoftEdge = false;

    friend bool operator==(const PictureCut&, const PictureCut&) = default;
};

/// How a picture appears on the screen, in pixels. Pictures are decoded to fit, so that drawing one is a plain copy.
struct PictureShape {
    PixelSize box;
    ImageFit fit = ImageFit::Fit;
    Vec2 alignment;  ///< From the top left.
    int radius = 0;
    bool isMirrored = false;
    bool isTilted = false;  ///< Its edges would be jagged unless they fade out within the bitmap.

    /// Round corners and soft edges become part of the bitmap, and so its crop must too.
    [[nodiscard]] bool IsCroppedWhenDrawn() const { return fit == ImageFit::Cover && radius == 0 && !isTilted; }
    /// The size of the bitmap that would need no scaling.
    [[nodiscard]] PixelSize IdealSize(PixelSize fileSize) const;
    [[nodiscard]] PictureCut Cut(PixelSize fileSize) const;

    friend bool operator==(const PictureShape&, const PictureShape&) = default;
};

/// The largest size of the same shape as `size` that fits into `box`.
[[nodiscard]] PixelSize FitInto(PixelSize size, PixelSize box);

}  // namespace dogear
