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

/// A box drawn a pixel smaller, or placed a pixel off by rounding, still finds what it samples.
constexpr int SparePixels = 2;

/// Of a picture cropped when drawn, the part that fills the box, as the painter takes it: all of it that fits, when the
/// picture has its ideal size, or as much as has the box's shape, when it is smaller.
PixelRect ShownPart(const PictureShape& shape, PixelSize size, PixelSize ideal) {
    const PixelSize shown =
        ideal == size ? PixelSize{std::min(shape.box.width, size.width), std::min(shape.box.height, size.height)}
                      : FitInto(shape.box, size);
    const Vec2 offset = (size.ToVec2() - shown.ToVec2()) * shape.alignment;
    const int left = std::max(RoundToPixel(offset.x) - SparePixels, 0);
    const int top = std::max(RoundToPixel(offset.y) - SparePixels, 0);
    const int right = std::min(RoundToPixel(offset.x) + shown.width + SparePixels, size.width);
    const int bottom = std::min(RoundToPixel(offset.y) + shown.height + SparePixels, size.height);
    return {left, top, right - left, bottom - top};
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
            .kept = IsCroppedWhenDrawn() ? ShownPart(*this, size, ideal) : PixelRect{0, 0, size.width, size.height},
            .radius = static_cast<float>(radius) * Ratio(size, ideal).x,
            .isMirrored = isMirrored,
            .hasSoftEdge = isTilted};
}

}  // namespace dogear
