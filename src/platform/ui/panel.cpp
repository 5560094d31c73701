/*
 * Keeps a box's style for the painter to draw, and marks the element for redrawing just when a new
 * style or colour differs.
 */
#include "platform/ui/panel.h"

#include "platform/ui/painter.h"

namespace dogear {

Panel::Panel(Element& parent, const PanelStyle& style) : Element(parent), style(style) {}

void Panel::SetStyle(const PanelStyle& value) {
    if (std::exchange(style, value) != value) MarkDrawDirty();
}

void Panel::SetColor(Color color) {
    if (std::exchange(style.color, color) != color) MarkDrawDirty();
}

void Panel::Draw(Painter& painter) {
    painter.DrawBox(LocalRect(), style);
}

}  // namespace dogear
