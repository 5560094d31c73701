#pragma once

#include "platform/ui/element.h"

namespace dogear {

/// A clipping viewport whose content is dragged along one axis, with inertia, elastic ends and the mouse wheel.
///
/// A drag begins once the finger has moved a little, goes to the nearest scroll view of its direction, and cancels
/// the press under it.
class ScrollView : public Element {
public:
    ScrollView(Element& parent, Axis axis);

    /// Hangs from the viewport's top, or left, edge, fills it across the axis and fits its own layout along it.
    /// Its anchored position is the scroll position: 0 at the start, then y rises, or x falls. It may be set or
    /// tweened.
    [[nodiscard]] Element& Content() const;

    /// Ends any gliding or springing back.
    void StopMovement();

    Event<Vec2> OnValueChanged;  ///< The content moved, for whatever reason; gives its anchored position.
    Event<> OnBeginDrag;
    Event<> OnEndDrag;  ///< After the glide has been started, so a handler can stop it.
};

}  // namespace dogear
