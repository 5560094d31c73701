#pragma once

#include <vector>

#include "platform/ui/element.h"
#include "platform/ui/input_events.h"
#include "platform/ui/velocity_tracker.h"

namespace dogear {

class Control;
class Scope;
class ScrollView;
class SwipeArea;

/// Turns touches into presses, clicks, drags and swipes. Only a finger that comes down while no other is followed
/// counts.
class SingleTouchInputModule {
public:
    /// How far a finger moves, in canvas units, before it drags.
    static constexpr float DragThreshold = 24;

    /// `canvases` are those that touches hit, lowest first; `scope` times a finger's moves.
    SingleTouchInputModule(const std::vector<Canvas*>& canvases, const Scope& scope)
        : canvases(canvases), scope(scope) {}

    /// Whether input that comes while the game lacks the focus is dropped: on a computer, whose window can be seen and
    /// clicked without it. A phone sends nothing to a game in the background, and drops nothing.
    [[nodiscard]] static bool ShouldIgnoreEventsOnNoFocus();

    void Activate() { isActive = true; }
    /// Cancels the touch that it follows, and ignores all others.
    void Deactivate();
    [[nodiscard]] bool IsActive() const { return isActive; }

    void ProcessTouchEvents(const Touch& touch);
    void ProcessWheel(Vec2 pixel, Vec2 notches);
    /// Ends the followed touch like a release, but clicks and flings nothing.
    void CancelTouch();
    /// Ends a press or a drag whose element has stopped accepting input. The finger is still followed.
    void DropStaleTargets();

private:
    static constexpr int NoTouch = -1;

    /// What the followed finger is doing. Points are in canvas units.
    struct Gesture {
        Vec2 start{};
        Vec2 draggedTo{};
        VelocityTracker tracker;
        WeakElement<Control> pressed;
        std::vector<WeakElement<ScrollView>> held;  ///< The scroll views under the finger, the nearest first.
        WeakElement<ScrollView> dragged;
        WeakElement<SwipeArea> swiped;  ///< The nearest swipe area under the finger where it came down.
    };

    void Press(Vec2 pixel);
    void Move(Vec2 pixel);
    void Release(Vec2 pixel);
    void BeginDragIfDue(Vec2 point);
    void CancelPress();
    /// Reports the swipe, if the finger went far enough sideways and nothing else took the gesture.
    void EndSwipe(Vec2 point);
    void LetGoOfScrollViews();
    [[nodiscard]] Element* HitAt(Vec2 pixel) const;
    /// Also notes the point for the finger's speed.
    Vec2 Track(Vec2 pixel);

    const std::vector<Canvas*>& canvases;
    const Scope& scope;
    bool isActive = false;
    int currentTouchId = NoTouch;
    Gesture gesture;
};

/// Lends the input module to a scene, from its first frame to its end. A finger that is held across a scene switch
/// thus clicks nothing in either scene, and does not keep the next finger out.
class InputModuleChanger {
public:
    explicit InputModuleChanger(SingleTouchInputModule& eventSystem) : eventSystem(eventSystem) {
        eventSystem.Activate();
    }
    InputModuleChanger(const InputModuleChanger&) = delete;
    InputModuleChanger& operator=(const InputModuleChanger&) = delete;
    ~InputModuleChanger() { eventSystem.Deactivate(); }

private:
    SingleTouchInputModule& eventSystem;
};

}  // namespace dogear
