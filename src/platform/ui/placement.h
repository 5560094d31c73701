#pragma once

#include "platform/core/geometry.h"

namespace dogear {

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
