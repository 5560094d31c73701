#pragma once

#include <functional>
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
    Input(Runtime& runtime, IKeyboard& keyboard);

    void PushTouch(const Touch& touch);
    /// Positive notches scroll towards the start.
    void PushWheel(Vec2 pixel, Vec2 notches);
    void PushText(std::string utf8);
    void PushKey(Key key);

    /// The control that a tap there would work now.
    [[nodiscard]] Control* ControlAt(Vec2 pixel) const;
    /// Whether an input field has the focus.
    [[nodiscard]] bool IsEditingText() const;

    Event<int> OnFingerDown;  ///< Any finger, followed or not; gives the number that are down now.
    Event<Key> OnKey;

private:
    friend class InputField;
    friend class Runtime;

    [[nodiscard]] SingleTouchInputModule& Module() { return module; }
    [[nodiscard]] bool HasQueued() const { return !queue.empty(); }
    void Dispatch();
    /// Lets go of whatever has stopped accepting input.
    void DropStaleTargets();
    /// Forgets what is queued and cancels every touch.
    void Interrupt();

    void HandleTouch(Touch touch);
    void HandleKey(Key key);
    /// Whether a finger that comes down there leaves the focused field its focus.
    [[nodiscard]] bool KeepsFocus(Vec2 pixel) const;
    /// False from the moment that the scene is to be left until the next one is ready.
    [[nodiscard]] bool ReachesElements() const;
    [[nodiscard]] InputField* EditedField() const;
    void SetFocusedField(InputField* field);

    Runtime& runtime;
    IKeyboard& keyboard;
    SingleTouchInputModule module;
    std::vector<std::function<void()>> queue;
    std::set<int> fingersDown;
    WeakElement<InputField> focusedField;
    bool isTextEntryOn = false;
};

}  // namespace dogear
