/*
 * Works out rectangle overlaps and builds, applies and inverts affine maps.
 */
#include "platform/core/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace dogear {

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min{std::max(x, other.x), std::max(y, other.y)};
    const Vec2 max{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
    // Without an overlap the differences turn negative; they are raised to 0, which `IsEmpty`
    // reports.
    return {min.x, min.y, std::max(max.x - min.x, 0.0f), std::max(max.y - min.y, 0.0f)};
}

Transform Transform::Compose(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Rect Transform::Bounds(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    // Absolute values add up how far both sides reach along each axis: a 4 by 2 rectangle turned
    // by 90 degrees gets bounds 2 wide and 4 high.
    const float width = std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height);
    const float height = std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height);
    return {center.x - width / 2, center.y - height / 2, width, height};
}

Vec2 Transform::Unapply(Vec2 point) const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Every comparison with NaN is false, so `Rect::Contains` rejects such a point.
    if (determinant == 0) return Vec2{1, 1} * std::numeric_limits<float>::quiet_NaN();
    const Vec2 offset = point - origin;
    // Multiplies the offset by the inverse of the 2 by 2 matrix whose columns are the axes.
    return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} * (1 / determinant);
}

}  // namespace dogear
