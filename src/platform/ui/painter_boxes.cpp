/*
 * Draws a styled box by stretching small cached images. DrawBox turns the style into whole or half
 * pixels, shrinks the image to the least that can be stretched to the full size, and uses the
 * result as the key for `boxes`. An upright box then goes through AddSlices as nine quads, while a
 * turned one is a single quad. The fewer distinct keys come out of the rounding and clearing here,
 * the more boxes share an image.
 */
#include <array>
#include <cmath>
#include <utility>

#include "platform/ui/painter.h"

namespace dogear {
namespace {

/// A gradient, or a turned box, that is longer than this is painted at this length and stretched.
constexpr int LongestImage = 2048;

/// Lengths are rounded, so that a box that is being scaled needs only a few images.
PanelStyle InPixels(PanelStyle style, float scale, PixelSize size, bool isMirrored) {
    // Rounds to half pixels: a radius of 10 at scale 1.33 gives 13.5.
    const auto halves = [scale](float length) { return std::max(std::round(length * scale * 2) / 2, 0.0f); };
    // Caps radius and border, so that those of opposite sides cannot overlap.
    const float halfSide = static_cast<float>(std::min({size.width, size.height, LongestImage})) / 2;
    style.radius = std::min(halves(style.radius), halfSide);

    // A visible border stays at least one pixel wide, unless half the box is less. An invisible
    // one becomes 0, which DrawBox needs to recognise a plain box.
    const bool hasBorder = style.borderWidth > 0 && style.borderColor.a > 0;
    style.borderWidth = hasBorder ? std::min(std::max(halves(style.borderWidth), 1.0f), halfSide) : 0;

    const Shadow shadow = style.shadow.color.a > 0 ? style.shadow : Shadow{};
    // The offset's y changes sign because pixel rows run downwards.
    const Vec2 offset = shadow.offset * Vec2{isMirrored ? -scale : scale, -scale};
    style.shadow = {shadow.color, std::round(halves(shadow.blur)), {std::round(offset.x), std::round(offset.y)}};

    if (isMirrored && style.endColor && style.gradientAxis == Axis::Horizontal) std::swap(style.color, *style.endColor);
    return style;
}

/// Where the three slices of an image begin and end along one axis.
struct Slices {
    std::array<int, 4> source;
    std::array<int, 4> target;
};

// The outer slices keep their size and the middle one stretches. With margin 4, corner 10, an
// image length of 21 and a target of 200 from 100, the source is cut at 0, 14, 15, 29 and the
// target at 96, 110, 290, 304.
Slices Slice(const BoxImage& image, int imageLength, int start, int length) {
    const int margin = image.Margin();
    const int corner = std::min(image.CornerSize(), imageLength / 2);
    return {{0, margin + corner, margin + imageLength - corner, imageLength + 2 * margin},
            {start - margin, start + corner, start + length - corner, start + length + margin}};
}

PixelRect Cell(const std::array<int, 4>& columns, const std::array<int, 4>& rows, size_t column, size_t row) {
    return {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
}

}  // namespace

void Painter::DrawBox(const Rect& rect, const PanelStyle& style) {
    const Vec2 offset = style.shadow.offset;
    if (rect.IsEmpty() || !CanShow(rect, style.shadow.blur + std::abs(offset.x) + std::abs(offset.y))) return;
    Pose pose = PoseOf(rect);
    // A hairline must not come and go as it moves.
    if (pose.scale.x > 0) pose.target.width = std::max(pose.target.width, 1);
    if (pose.scale.y > 0) pose.target.height = std::max(pose.target.height, 1);
    if (pose.target.IsEmpty()) return;

    const PixelSize size = pose.target.Size();
    // The smaller scale serves both axes, so corners stay round when the box is stretched
    // unevenly.
    BoxImage image{InPixels(style, std::min(pose.scale.x, pose.scale.y), size, pose.isMirrored), size,
                   pose.degrees != 0};
    // Boxes of a single colour share a white image.
    const bool isPlain = !image.style.endColor && image.style.borderWidth == 0 && image.style.shadow.color.a == 0;
    const Color color = isPlain ? std::exchange(image.style.color, Color::White()) : Color::White();
    if (color.a <= 0) return;

    // Two corners and one pixel to stretch. With a corner size of 12, a flat 300 by 40 box needs
    // just a 25 by 25 image; a vertical gradient keeps its full 40 rows.
    const int shortest = 2 * image.CornerSize() + 1;
    const auto length = [&](int full, Axis axis) {
        const bool varies = image.isSmooth || (style.endColor && style.gradientAxis == axis);
        return std::min(full, varies ? std::max(LongestImage, shortest) : shortest);
    };
    image.size = {length(size.width, Axis::Horizontal), length(size.height, Axis::Vertical)};
    if (!image.isSmooth) return AddSlices(image, pose.target, color);

    // Turned slices would not meet.
    const int margin = image.Margin();
    const PixelSize source = image.TextureSize();
    Add(&boxes.Get(image), {0, 0, source.width, source.height},
        {pose.target.x - margin, pose.target.y - margin, size.width + 2 * margin, size.height + 2 * margin}, color,
        pose.degrees);
}

void Painter::AddSlices(const BoxImage& image, const PixelRect& target, Color color) {
    const ITexture& texture = boxes.Get(image);
    const Slices columns = Slice(image, image.size.width, target.x, target.width);
    const Slices rows = Slice(image, image.size.height, target.y, target.height);
    const bool hasFlatMiddle = !image.style.endColor;
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const PixelRect cell = Cell(columns.target, rows.target, column, row);
            if (row == 1 && column == 1 && hasFlatMiddle) {
                // Either factor may hold the fill: `color` for a plain box, the image's style for
                // others. The other one is white.
                Add(nullptr, {}, cell, color * image.style.color);
            } else {
                Add(&texture, Cell(columns.source, rows.source, column, row), cell, color);
            }
        }
    }
}

}  // namespace dogear
