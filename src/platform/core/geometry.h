#pragma once

namespace dogear {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
};

/// An upright rectangle; `x` and `y` are its smallest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] constexpr Vec2 Min() const { return {x, y}; }
    [[nodiscard]] constexpr Vec2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] constexpr Vec2 Size() const { return {width, height}; }
    [[nodiscard]] constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] constexpr bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    /// Whether `other` lies all inside it. Compared edge by edge: an intersection, which subtracts, can come out a
    /// rounding away from the rectangle that went in.
    [[nodiscard]] constexpr bool Contains(const Rect& other) const {
        return other.x >= x && other.y >= y && other.Max().x <= Max().x && other.Max().y <= Max().y;
    }
    /// Empty when the two do not overlap.
    [[nodiscard]] Rect Intersection(const Rect& other) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Symmetric(float sides, float ends) { return {sides, sides, ends, ends}; }

    friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

/// Points of a rectangle, as fractions of its size from the lower left corner.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 BottomRight{1, 0};
}  // namespace Anchor

/// A direction in which things are lined up, or a gradient runs.
enum class Axis { Horizontal, Vertical };

constexpr float Along(Axis axis, Vec2 value) {
    return axis == Axis::Horizontal ? value.x : value.y;
}

/// An affine map of the plane.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    /// Scales, then turns anticlockwise, then moves.
    static Transform Compose(Vec2 position, float degrees, Vec2 scale);

    [[nodiscard]] constexpr Vec2 Apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    /// The upright rectangle around the image of `rect`.
    [[nodiscard]] Rect Bounds(const Rect& rect) const;
    /// The point that maps to `point`; not a number if the map squashes the plane flat.
    [[nodiscard]] Vec2 Unapply(Vec2 point) const;

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.xAxis * inner.xAxis.x + outer.yAxis * inner.xAxis.y,
                outer.xAxis * inner.yAxis.x + outer.yAxis * inner.yAxis.y, outer.Apply(inner.origin)};
    }
};

}  // namespace dogear
