#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/ui/input_module.h"

namespace dogear {

class IKeyboard;
class InputField;

/// Queues what the device reports, and hands it to the elements in the frame's input step.
class Input {
public:
    /// `canvases` are those that touches hit, lowest first, and `scope` is the run's. `isSceneSwitchPending` tells
    /// whether the scene is about to be left, which keeps input from its elements.
    Input(const std::vector<Canvas*>& canvases, const Scope& scope, IKeyboard& keyboard,
          std::function<bool()> isSceneSwitchPending);

    void PushTouch(const Touch& touch);
    /// Positive notches scroll towards the start.
    void PushWheel(Vec2 pixel, Vec2 notches);
    void PushText(std::string utf8);
    void PushKey(Key key);

    /// The control that a tap there would work now.
    [[nodiscard]] Control* ControlAt(Vec2 pixel) const;
    /// A pixel where a tap would work that control now, found in `shown`, the part of it in sight (in canvas units).
    [[nodiscard]] std::optional<Vec2> TapPixelOf(const Control& control, const Rect& shown) const;
    /// Whether an input field has the focus.
    [[nodiscard]] bool IsEditingText() const;

    Event<int> OnFingerDown;  ///< Any finger, followed or not; gives the number that are down now.
    Event<Key> OnKey;         ///< Every key, after the focused field or a control that answers to it has had it.

private:
    friend class InputField;
    friend class Runtime;

    [[nodiscard]] SingleTouchInputModule& Module() { return module; }
    [[nodiscard]] bool HasQueued() const { return !queue.empty(); }
    /// Told at once when the game gains or loses the focus, also by a handler in the middle of `Dispatch`.
    void SetHasFocus(bool value) { hasFocus = value; }
    void Dispatch();
    /// Lets go of whatever has stopped accepting input.
    void DropStaleTargets();
    /// Forgets what is queued and cancels every touch.
    void Interrupt();

    void HandleTouch(Touch touch);
    void HandleKey(Key key);
    /// The control that the key works now, if any: of those that answer to it and that a tap could reach, the
    /// topmost of the highest rank.
    [[nodiscard]] Control* ControlForKey(Key key) const;
    /// Whether a finger that comes down there leaves the focused field its focus.
    [[nodiscard]] bool KeepsFocus(Vec2 pixel) const;
    /// False from the moment that the scene is to be left until the next one is ready.
    [[nodiscard]] bool ReachesElements() const;
    [[nodiscard]] InputField* EditedField() const;
    void SetFocusedField(InputField* field);

    const std::vector<Canvas*>& canvases;
    IKeyboard& keyboard;
    std::function<bool()> isSceneSwitchPending;
    SingleTouchInputModule module;
    std::vector<std::function<void()>> queue;
    std::set<int> fingersDown;
    WeakElement<InputField> focusedField;
    bool isTextEntryOn = false;
    bool hasFocus = true;
};

}  // namespace dogear
