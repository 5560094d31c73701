#pragma once

#include "platform/ui/element.h"
#include "platform/ui/scroll_motion.h"

namespace dogear {

/// A clipping viewport whose content is dragged along one axis, with inertia, elastic ends and the mouse wheel.
///
/// A drag begins once the finger has moved a little, goes to the nearest scroll view of its direction, and cancels
/// the press under it. A turn of the wheel counts as a drag, which ends when the content has come to rest.
class ScrollView : public Element {
public:
    ScrollView(Element& parent, Axis axis);

    /// Hangs from the viewport's top, or left, edge, fills it across the axis and fits its own layout along it.
    /// Its anchored position is the scroll position: 0 at the start, then y rises, or x falls. It may be set or
    /// tweened.
    [[nodiscard]] Element& Content() const { return content; }
    [[nodiscard]] Axis GetAxis() const { return axis; }

    /// Ends any gliding or springing back.
    void StopMovement();

    Event<Vec2> OnValueChanged;  ///< The content moved, for whatever reason; gives its anchored position.
    Event<> OnBeginDrag;
    Event<> OnEndDrag;  ///< After the glide has been started, so a handler can stop it.

protected:
    void OnLaidOut() override { Animate(); }

private:
    friend class SingleTouchInputModule;
    class Sheet;

    /// A finger is on it, and it stands still until `LetGo`. Tells whether that stopped a fast glide.
    bool Hold();
    void BeginDrag();
    void DragBy(Vec2 distance);
    void LetGo(Vec2 velocity);
    void TurnWheel(float notches);
    void EndDrag();

    void ContentMoved();
    void MoveContent();
    /// The part of a vector that leads further into the content.
    [[nodiscard]] float Forwards(Vec2 vector) const;
    /// Runs the motion, if there is any, until it comes to rest.
    void Animate();
    Task FollowMotion();

    Axis axis;
    Element& content;
    ScrollMotion motion;
    bool isHeld = false;
    bool isDragged = false;
    bool isAnimating = false;
};

}  // namespace dogear
