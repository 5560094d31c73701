#pragma once

#include "platform/graphics/panel_style.h"
#include "platform/ui/element.h"

namespace dogear {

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
