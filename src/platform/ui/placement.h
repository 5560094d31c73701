#pragma once

#include "platform/core/geometry.h"

namespace dogear {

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

/// Where an element sits in its parent, in canvas units with y pointing up. The default fills the parent.
struct Placement {
    Vec2 anchorMin = Anchor::BottomLeft;  ///< The anchors span an area of the parent, or meet in a point.
    Vec2 anchorMax = Anchor::TopRight;
    Vec2 pivot = Anchor::Center;  ///< The element's own origin, about which it scales and turns.
    Vec2 anchoredPosition{};      ///< From the pivot's place in the anchors' area to the pivot.
    Vec2 sizeDelta{};             ///< The size beyond that of the anchors' area.

    /// A fixed size, with the element's own `anchor` point at `offset` from the same point of its parent.
    static constexpr Placement At(Vec2 anchor, Vec2 size, Vec2 offset = {}) {
        return {anchor, anchor, anchor, offset, size};
    }
    static constexpr Placement Fill(Insets margin = {}) {
        return {.anchoredPosition = {(margin.left - margin.right) / 2, (margin.bottom - margin.top) / 2},
                .sizeDelta = {-margin.left - margin.right, -margin.top - margin.bottom}};
    }
    /// A band across the parent's top, which grows downwards.
    static constexpr Placement Top(float height, Insets margin = {}) {
        return {Anchor::TopLeft, Anchor::TopRight, Anchor::Top, Vec2{(margin.left - margin.right) / 2, -margin.top},
                Vec2{-margin.left - margin.right, height}};
    }
    /// A band across the parent's bottom, which grows upwards.
    static constexpr Placement Bottom(float height, Insets margin = {}) {
        return {Anchor::BottomLeft, Anchor::BottomRight, Anchor::Bottom,
                Vec2{(margin.left - margin.right) / 2, margin.bottom}, Vec2{-margin.left - margin.right, height}};
    }

    friend constexpr bool operator==(const Placement&, const Placement&) = default;
};

}  // namespace dogear
