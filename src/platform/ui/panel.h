#pragma once

#include <optional>

#include "platform/core/color.h"
#include "platform/ui/element.h"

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

/// A box: flat or a gradient, with smooth round corners, a border and a soft shadow.
class Panel : public Element {
public:
    explicit Panel(Element& parent, const PanelStyle& style = {});

    [[nodiscard]] const PanelStyle& Style() const { return style; }
    void SetStyle(const PanelStyle& value);
    [[nodiscard]] Color GetColor() const { return style.color; }
    void SetColor(Color color);

    void Draw(Painter& painter) override;

private:
    PanelStyle style;
};

/// Draws nothing, but stops touches.
class EmptyImage : public Element {
public:
    explicit EmptyImage(Element& parent) : Element(parent) { SetHitTarget(true); }
};

}  // namespace dogear
