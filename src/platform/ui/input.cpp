#include "platform/ui/input.h"

#include "platform/core/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/input_field.h"

namespace dogear {
namespace {

/// False for an element that touches pass through, such as one in a view that has gone: its field is typed in no more.
bool BlocksHits(const Element& element) {
    for (const Element* at = &element; at != nullptr; at = at->Parent()) {
        if (!at->Group().blocksHits) return false;
    }
    return true;
}

}  // namespace

Input::Input(const std::vector<Canvas*>& canvases, const Scope& scope, IKeyboard& keyboard,
             std::function<bool()> isSceneSwitchPending)
    : canvases(canvases),
      keyboard(keyboard),
      isSceneSwitchPending(std::move(isSceneSwitchPending)),
      module(canvases, scope) {}

void Input::PushTouch(const Touch& touch) {
    queue.emplace_back([this, touch] { HandleTouch(touch); });
}

void Input::PushWheel(Vec2 pixel, Vec2 notches) {
    queue.emplace_back([this, pixel, notches] {
        if (ReachesElements()) module.ProcessWheel(pixel, notches);
    });
}

void Input::PushText(std::string utf8) {
    queue.emplace_back([this, text = std::move(utf8)] {
        if (InputField* field = EditedField()) field->Type(text);
    });
}

void Input::PushKey(Key key) {
    queue.emplace_back([this, key] { HandleKey(key); });
}

Control* Input::ControlAt(Vec2 pixel) const {
    return ControlFor(HitTargetAt(canvases, pixel));
}

bool Input::IsEditingText() const {
    const InputField* field = focusedField.Get();
    return field != nullptr && field->AcceptsInput() && BlocksHits(*field);
}

void Input::Dispatch() {
    DropStaleTargets();
    for (const auto& handle : std::exchange(queue, {})) {
        // A handler may have sent the game to the background.
        if (!hasFocus && SingleTouchInputModule::ShouldIgnoreEventsOnNoFocus()) return;
        RunLoggingFailure("input", handle);
        DropStaleTargets();
    }
}

void Input::DropStaleTargets() {
    RunLoggingFailure("input", [this] { module.DropStaleTargets(); });
    if (!IsEditingText()) SetFocusedField(nullptr);
}

void Input::Interrupt() {
    queue.clear();
    fingersDown.clear();
    module.CancelTouch();
}

void Input::HandleTouch(Touch touch) {
    if (touch.phase == TouchPhase::Began) {
        fingersDown.insert(touch.fingerId);
        if (IsEditingText() && !KeepsFocus(touch.pixel)) SetFocusedField(nullptr);
        OnFingerDown.Raise(static_cast<int>(fingersDown.size()));
    } else if (touch.phase != TouchPhase::Moved) {
        fingersDown.erase(touch.fingerId);
    }
    if (!ReachesElements()) touch.phase = TouchPhase::Cancelled;
    module.ProcessTouch(touch);
}

void Input::HandleKey(Key key) {
    if (InputField* field = EditedField()) {
        switch (key) {
            case Key::Enter:
                if (!field->OnSubmit || field->OnSubmit()) SetFocusedField(nullptr);
                break;
            case Key::Paste: field->Type(keyboard.ClipboardText()); break;
            default: field->Press(key);
        }
    }
    OnKey.Raise(key);
}

bool Input::KeepsFocus(Vec2 pixel) const {
    // A tap on a control that ignores input, such as a button that waits for the text, must not end the typing.
    for (Element* hit = HitTargetAt(canvases, pixel); hit != nullptr; hit = hit->Parent()) {
        if (auto* control = dynamic_cast<Control*>(hit))
            return control == focusedField.Get() || !control->AcceptsInput();
    }
    return false;
}

bool Input::ReachesElements() const {
    return module.IsActive() && !isSceneSwitchPending();
}

InputField* Input::EditedField() const {
    return ReachesElements() ? focusedField.Get() : nullptr;
}

void Input::SetFocusedField(InputField* field) {
    InputField* previous = std::exchange(focusedField, WeakElement(field)).Get();
    if (previous != nullptr) previous->SetHasFocus(false);
    if (field != nullptr) field->SetHasFocus(true);
    const bool isOn = field != nullptr;
    if (std::exchange(isTextEntryOn, isOn) != isOn) keyboard.SetTextEntry(isOn);
}

}  // namespace dogear
