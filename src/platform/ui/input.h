#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/geometry.h"

namespace dogear {

class Control;
class Element;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    /// The mouse's main button counts as a finger.
    static constexpr int MouseId = -2;

    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 pixel{};  ///< From the screen's top left corner.
};

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Paste, DeveloperOverlay };

/// Queues what the device reports, and hands it to the elements in the frame's input step.
class Input {
public:
    void PushTouch(const Touch& touch);
    /// Positive notches scroll towards the start.
    void PushWheel(Vec2 pixel, Vec2 notches);
    void PushText(std::string utf8);
    void PushKey(Key key);
    void PushSecondaryClick();

    /// The topmost hit target there, on any canvas.
    [[nodiscard]] Element* HitTest(Vec2 pixel) const;
    /// The control that a tap there would work now.
    [[nodiscard]] Control* ControlAt(Vec2 pixel) const;
    /// Whether an input field has the focus.
    [[nodiscard]] bool IsEditingText() const;

    Event<int> OnFingerDown;  ///< Any finger, followed or not; gives the number that are down now.
    Event<Key> OnKey;
    Event<> OnSecondaryClick;
};

}  // namespace dogear
