#pragma once

#include <optional>

#include "platform/core/color.h"
#include "platform/core/geometry.h"

namespace dogear {

struct Shadow {
    Color color{};
    float blur = 0;
    Vec2 offset{};

    friend bool operator==(const Shadow&, const Shadow&) = default;
};

/// The look of a box. The default draws nothing.
struct PanelStyle {
    Color color{};
    std::optional<Color> endColor;  ///< Makes a gradient from `color`, at the top or left, to this.
    Axis gradientAxis = Axis::Vertical;
    float radius = 0;  ///< Of the corners; half the shorter side at most, so a large one makes a pill.
    Color borderColor{};
    float borderWidth = 0;  ///< Inside the rectangle.
    Shadow shadow{};

    friend bool operator==(const PanelStyle&, const PanelStyle&) = default;
};

}  // namespace dogear
