#include "platform/ui/hit_test.h"

#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"

namespace dogear {
namespace {

Element* HitTargetIn(Element& element, Vec2 pointInParent) {
    if (!element.IsActive() || !element.Group().blocksHits) return nullptr;
    const Vec2 point = element.LocalTransform().Unapply(pointInParent);
    const bool isInside = element.LocalRect().Contains(point);
    if (!isInside && element.ClipsChildren()) return nullptr;

    const auto children = element.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Element* hit = HitTargetIn(**child, point)) return hit;
    }
    return isInside && element.IsHitTarget() ? &element : nullptr;
}

}  // namespace

Element* HitTargetAt(std::span<Canvas* const> canvases, Vec2 pixel) {
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        // Beside a canvas lies only the fill, though a row that scrolls sideways may reach on under it.
        if (!(*canvas)->Area().ToRect().Contains(pixel)) continue;
        if (Element* hit = HitTargetIn(**canvas, (*canvas)->PointAt(pixel))) return hit;
    }
    return nullptr;
}

Control* ControlFor(Element* hit) {
    for (; hit != nullptr; hit = hit->Parent()) {
        if (auto* control = dynamic_cast<Control*>(hit)) return control->AcceptsInput() ? control : nullptr;
    }
    return nullptr;
}

}  // namespace dogear
