#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"

namespace dogear {

struct PixelSize {
    int width = 0;
    int height = 0;

    [[nodiscard]] constexpr std::int64_t Area() const { return std::int64_t{width} * height; }
    [[nodiscard]] constexpr Vec2 ToVec2() const { return {static_cast<float>(width), static_cast<float>(height)}; }

    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

/// Whole pixels, from the top left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// Moves each edge to the nearest pixel boundary, so that rectangles that touch still do.
    static PixelRect Snap(const Rect& rect);

    [[nodiscard]] constexpr PixelSize Size() const { return {width, height}; }
    [[nodiscard]] constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] Rect ToRect() const;

    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// The nearest whole number, kept to a range in which sums can't overflow; also for what is not a number.
[[nodiscard]] int RoundToPixel(float value);

/// 0xAARRGGBB, with the colour not multiplied by the opacity.
using Pixel = std::uint32_t;

[[nodiscard]] inline std::uint8_t ToByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and too often called for `lround`.
    return static_cast<std::uint8_t>(std::min(std::max(0.0f, channel), 1.0f) * 255 + 0.5f);
}

[[nodiscard]] inline Pixel ToPixel(Color color) {
    return Pixel{ToByte(color.a)} << 24U | Pixel{ToByte(color.r)} << 16U | Pixel{ToByte(color.g)} << 8U |
           ToByte(color.b);
}

/// Pixels in memory, row by row from the top.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(PixelSize size) : size(size), pixels(size.Area()) {}

    [[nodiscard]] Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.width + x]; }

    PixelSize size;
    std::vector<Pixel> pixels;
};

/// From the edge of a box with round corners to a point, both given about the box's centre; negative inside.
[[nodiscard]] float DistanceToBox(Vec2 point, Vec2 halfSize, float radius);
/// How much of a pixel a shape covers, given the distance from its edge to the pixel's centre.
[[nodiscard]] inline float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

}  // namespace dogear
