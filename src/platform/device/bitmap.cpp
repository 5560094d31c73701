#include "platform/device/bitmap.h"

#include <cmath>

namespace dogear {

PixelRect PixelRect::Snap(const Rect& rect) {
    const int left = RoundToPixel(rect.x);
    const int top = RoundToPixel(rect.y);
    return {left, top, RoundToPixel(rect.Max().x) - left, RoundToPixel(rect.Max().y) - top};
}

Rect PixelRect::ToRect() const {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)};
}

int RoundToPixel(float value) {
    constexpr float Limit = 1 << 22;
    // Layouts often put an edge exactly between two pixels; rounding errors must not decide on which side it falls.
    constexpr float Half = 0.51f;
    return static_cast<int>(std::floor(std::min(std::max(-Limit, value), Limit) + Half));
}

float DistanceToBox(Vec2 point, Vec2 halfSize, float radius) {
    radius = std::min({radius, halfSize.x, halfSize.y});
    const float x = std::abs(point.x) - halfSize.x + radius;
    const float y = std::abs(point.y) - halfSize.y + radius;
    return (x > 0 && y > 0 ? std::sqrt(x * x + y * y) : std::max(x, y)) - radius;
}

}  // namespace dogear
