#pragma once

#include <optional>
#include <variant>

#include "platform/ui/placement.h"

namespace dogear {

/// Lines up an element's active children, from the top or from the left.
///
/// A child gets the size in its hints, else that of its content (a label's text, its own layout), else the size
/// that it was given. The layout sets its anchors and position and leaves its pivot alone. Where the width is short,
/// content gives way, the widest first.
struct StackLayout {
    Axis axis = Axis::Vertical;
    Insets padding{};
    float spacing = 0;
    Vec2 alignment = Anchor::TopLeft;  ///< Where the children gather when there is room to spare.
    bool stretchesChildren = false;    ///< Across the axis, children without a hinted size fill the room.

    /// Top to bottom, each child as wide as the column.
    static constexpr StackLayout Column(float spacing = 0, Insets padding = {}, Vec2 alignment = Anchor::Top) {
        return {Axis::Vertical, padding, spacing, alignment, true};
    }
    /// Left to right, each child at its own size.
    static constexpr StackLayout Row(float spacing = 0, Insets padding = {}, Vec2 alignment = Anchor::Center) {
        return {Axis::Horizontal, padding, spacing, alignment, false};
    }

    friend bool operator==(const StackLayout&, const StackLayout&) = default;
};

/// Puts an element's active children into rows of equal cells, from the top left.
struct GridLayout {
    int columns = 1;
    Vec2 cellSize{};
    Vec2 spacing{};
    Insets padding{};

    friend bool operator==(const GridLayout&, const GridLayout&) = default;
};

using Layout = std::variant<std::monostate, StackLayout, GridLayout>;

/// What an element asks of its parent's layout.
struct LayoutHints {
    std::optional<float> width;
    std::optional<float> height;
    float minWidth = 0;
    float minHeight = 0;
    float flex = 0;          ///< Above 0: along a stack's axis, it takes this share of what the others leave.
    bool isIgnored = false;  ///< It keeps its own placement, as a background or a badge does.

    friend bool operator==(const LayoutHints&, const LayoutHints&) = default;
};

/// The directions in which an element takes the size of its content. It grows about its pivot.
struct ContentFit {
    bool width = false;
    bool height = false;

    friend bool operator==(ContentFit, ContentFit) = default;
};

}  // namespace dogear
