#pragma once

#include "platform/core/event.h"
#include "platform/ui/element.h"

namespace dogear {

/// An area that reports a sideways swipe across it when the finger is lifted, as a phone's pages turn. A tap on it
/// does nothing, and neither does a drag that a scroll view takes. Being a hit target, it stops the touches that it
/// covers; a control on top of it still takes its own.
class SwipeArea : public Element {
public:
    /// How far a finger must travel, mostly sideways, in canvas units.
    static constexpr float SwipeDistance = 96;

    explicit SwipeArea(Element& parent);

    /// Whether it would report a swipe now: active, and in no group that says otherwise.
    [[nodiscard]] bool AcceptsInput() const { return IsActiveInTree() && IsInteractableInTree(); }

    /// True for a swipe to the left, which turns on to what comes next.
    Event<bool> OnSwiped;
};

}  // namespace dogear
