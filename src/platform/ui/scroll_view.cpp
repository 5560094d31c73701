/*
 * Keeps the content's anchored position and the ScrollMotion in step, in both directions. Touches
 * and the wheel change the motion, and MoveContent copies its position to the content, once a
 * frame while FollowMotion runs. Moves of the content come back through ContentMoved, which takes
 * a differing position as set from outside.
 */
#include "platform/ui/scroll_view.h"

#include "platform/core/log.h"

namespace dogear {

/// The content, which tells its view when it moves or changes its size.
class ScrollView::Sheet final : public Element {
public:
    Sheet(Element& parent, ScrollView& view) : Element(parent), view(view) {
        const bool isVertical = view.axis == Axis::Vertical;
        Place(isVertical ? Placement::Top(0) : Placement{Anchor::BottomLeft, Anchor::TopLeft, Anchor::Left});
        SetContentFit({.width = !isVertical, .height = isVertical});
    }

protected:
    void OnLaidOut() override { view.Animate(); }
    void OnMoved() override { view.ContentMoved(); }

private:
    ScrollView& view;
};

// Sheet's constructor reads `axis`, so that member must be initialised before `content`.
ScrollView::ScrollView(Element& parent, Axis axis) : Element(parent), axis(axis), content(Add<Sheet>(*this)) {
    SetClipsChildren(true);
    SetHitTarget(true);
}

void ScrollView::StopMovement() {
    motion.Stop();
}

bool ScrollView::Hold() {
    const bool wasGlidingFast = motion.IsGlidingFast();
    isHeld = true;
    motion.Stop();
    // Ends a drag that the wheel or an earlier glide left open.
    EndDrag();
    return wasGlidingFast;
}

void ScrollView::BeginDrag() {
    if (!std::exchange(isDragged, true)) OnBeginDrag.Raise();
}

void ScrollView::DragBy(Vec2 distance) {
    motion.DragBy(Forwards(distance));
    MoveContent();
}

void ScrollView::LetGo(Vec2 velocity) {
    isHeld = false;
    motion.Fling(Forwards(velocity));
    Animate();
    EndDrag();
}

void ScrollView::TurnWheel(float notches) {
    constexpr float NotchDistance = 220;
    if (isHeld) return;
    BeginDrag();
    motion.EaseBy(-notches * NotchDistance);
    Animate();
}

void ScrollView::EndDrag() {
    if (std::exchange(isDragged, false)) OnEndDrag.Raise();
}

void ScrollView::ContentMoved() {
    // An exact comparison works, since MoveContent stores this very number, at most negated.
    const float position = Forwards(content.AnchoredPosition());
    if (position != motion.Position()) {
        // Its owner has put it somewhere.
        motion.JumpTo(position);
        Animate();
    }
    OnValueChanged.Raise(content.AnchoredPosition());
}

void ScrollView::MoveContent() {
    const Vec2 old = content.AnchoredPosition();
    content.SetAnchoredPosition(axis == Axis::Vertical ? Vec2{old.x, motion.Position()}
                                                       : Vec2{-motion.Position(), old.y});
}

float ScrollView::Forwards(Vec2 vector) const {
    return axis == Axis::Vertical ? vector.y : -vector.x;
}

void ScrollView::Animate() {
    // Set the range first: a changed end can itself set a stopped motion going.
    motion.SetRange(Along(axis, Size()), Along(axis, content.Size()));
    if (!isAnimating && !isHeld && motion.IsMoving()) GetScope().Spawn(FollowMotion());
}

Task ScrollView::FollowMotion() {
    isAnimating = true;
    while (!isHeld && motion.IsMoving()) {
        // Unscaled time keeps scrolling independent of the game's time scale.
        const double before = GetScope().Time(TimeBase::Unscaled);
        co_await GetScope().NextFrame();
        if (isHeld) break;
        motion.Advance(static_cast<float>(GetScope().Time(TimeBase::Unscaled) - before));
        // A failing OnValueChanged handler must not end the loop here, or `isAnimating` would stay
        // true and Animate would start no further motion.
        RunLoggingFailure("scrolling", [this] { MoveContent(); });
    }
    isAnimating = false;
    if (!isHeld) EndDrag();
}

}  // namespace dogear
