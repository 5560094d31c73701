#include "platform/device/picture_shape.h"

namespace dogear {
namespace {

/// What every graphics processor can hold.
constexpr PixelSize LargestBitmap{4096, 4096};

Vec2 Ratio(PixelSize size, PixelSize to) {
    return {size.ToVec2().x / to.ToVec2().x, size.ToVec2().y / to.ToVec2().y};
}

PixelSize Rounded(Vec2 size) {
    return {std::max(RoundToPixel(size.x), 1), std::max(RoundToPixel(size.y), 1)};
}

}  // namespace

PixelSize FitInto(PixelSize size, PixelSize box) {
    const Vec2 ratio = Ratio(box, size);
    return Rounded(size.ToVec2() * std::min(ratio.x, ratio.y));
}

PixelSize PictureShape::IdealSize(PixelSize fileSize) const {
    if (fit == ImageFit::Fit) return FitInto(fileSize, box);
    if (!IsCroppedWhenDrawn()) return box;
    const Vec2 ratio = Ratio(box, fileSize);
    return Rounded(fileSize.ToVec2() * std::max(ratio.x, ratio.y));
}

PictureCut PictureShape::Cut(PixelSize fileSize) const {
    PixelSize used = fileSize;
    if (fit == ImageFit::Cover && !IsCroppedWhenDrawn()) used = FitInto(box, fileSize);
    const Vec2 kept{isMirrored ? 1 - alignment.x : alignment.x, alignment.y};
    const Vec2 corner = (fileSize.ToVec2() - used.ToVec2()) * kept;

    const PixelSize ideal = IdealSize(fileSize);
    PixelSize size{std::min(ideal.width, used.width), std::min(ideal.height, used.height)};
    if (size.width > LargestBitmap.width || size.height > LargestBitmap.height) size = FitInto(size, LargestBitmap);
    return {.area = {corner.x, corner.y, used.ToVec2().x, used.ToVec2().y},
            .size = size,
            .radius = static_cast<float>(radius) * Ratio(size, ideal).x,
            .isMirrored = isMirrored,
            .hasSoftEdge = isTilted};
}

}  // namespace dogear
