/*
 * Keeps a switch's value and slides its knob and colour to match. Presses go through Toggle, which
 * asks the owner first; SetIsOn skips the asking.
 */
#include "lobby/profile/switch_control.h"

#include "platform/ui/tweens.h"

namespace dogear {

namespace {

constexpr float HorizontalOffset = 4.5f;

}  // namespace

SwitchControl::SwitchControl(Element& parent, std::string name) : Control(parent, std::move(name)), ui(Build(*this)) {
    SetShowsPress(false);
    DisplayToggle(isOn, /*animated=*/false);
}

void SwitchControl::SetIsOn(bool value) {
    isOn = value;
    DisplayToggle(value, /*animated=*/false);
}

void SwitchControl::Toggle(bool value, bool animated) {
    // The owner isn't asked when the value is already the current one.
    if (value == isOn || (ShouldChangeValue && !ShouldChangeValue(value))) return;
    DisplayToggle(value, animated);
    // Stored before the callback, so a handler that calls IsOn() gets the new value.
    isOn = value;
    if (OnValueChange) OnValueChange(value);
}

void SwitchControl::DisplayToggle(bool value, bool animated) {
    // Stops a slide still under way, or two would move the same knob.
    animation.Kill();
    animation = Play(ToggleColor(value).Join(MoveIndicator(value)));
    if (!animated) animation.Complete();
}

Tween SwitchControl::ToggleColor(bool value) const {
    return ColorTo(ui.controlRect, value ? ui.onColor : ui.offColor, animationDuration);
}

Tween SwitchControl::MoveIndicator(bool value) const {
    // Measured from the centre: (144 - 75) / 2 - 4.5 = 30, so the knob rests at 30 or -30.
    const float onPositionX = (ui.controlRect.SizeDelta().x - ui.handRect.SizeDelta().x) / 2 - HorizontalOffset;
    const float offPositionX = -onPositionX;
    return MoveXTo(ui.handRect, value ? onPositionX : offPositionX, animationDuration);
}

}  // namespace dogear
