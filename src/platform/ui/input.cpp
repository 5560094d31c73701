#include "platform/ui/input.h"

#include <array>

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

/// Those that a tap could reach, in drawing order.
void CollectAnswering(Element& element, Key key, std::vector<Control*>& found) {
    if (!element.IsActive() || !element.Group().blocksHits) return;
    auto* control = dynamic_cast<Control*>(&element);
    if (control && control->AnswersTo(key)) found.push_back(control);
    for (const auto& child : element.Children()) CollectAnswering(*child, key, found);
}

/// A key that a field is typed with, rather than one that works a control.
bool IsForTheField(Key key) {
    return key != Key::Escape && key != Key::DeveloperOverlay;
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

std::optional<Vec2> Input::TapPixelOf(const Control& control, const Rect& shown) const {
    if (!control.AcceptsInput() || shown.IsEmpty()) return std::nullopt;
    // The centre first; the rest is for a control that is partly covered.
    constexpr std::array Fractions{0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
    for (const float y : Fractions) {
        for (const float x : Fractions) {
            const Vec2 pixel = control.GetCanvas().PixelAt(shown.Min() + shown.Size() * Vec2{x, y});
            if (ControlAt(pixel) == &control) return pixel;
        }
    }
    return std::nullopt;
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
    module.ProcessTouchEvents(touch);
}

void Input::HandleKey(Key key) {
    if (InputField* field = EditedField(); field && IsForTheField(key)) {
        switch (key) {
            case Key::Enter:
                if (!field->OnSubmit || field->OnSubmit()) SetFocusedField(nullptr);
                break;
            case Key::Paste: field->Type(keyboard.ClipboardText()); break;
            default: field->Press(key);
        }
    } else if (Control* control = ControlForKey(key)) {
        control->Click();
    }
    OnKey.Raise(key);
}

Control* Input::ControlForKey(Key key) const {
    if (!ReachesElements()) return nullptr;
    std::vector<Control*> answering;
    for (Canvas* canvas : canvases) CollectAnswering(*canvas, key, answering);
    Control* chosen = nullptr;
    for (auto control = answering.rbegin(); control != answering.rend(); ++control) {
        if (chosen && (*control)->GetKeyRank() <= chosen->GetKeyRank()) continue;
        const Rect shown = (*control)->CanvasRect().Intersection((*control)->GetCanvas().CanvasRect());
        if (TapPixelOf(**control, shown)) chosen = *control;
    }
    return chosen;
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
