#include "lobby/profile/switch_control.h"

#include "platform/ui/tweens.h"

namespace dogear {

namespace {

constexpr float HorizontalOffset = 4.5f;
constexpr float AnimationDuration = 0.24f;

}  // namespace

SwitchControl::SwitchControl(Element& parent, std::string name) : Control(parent, std::move(name)), ui(Build(*this)) {
    SetShowsPress(false);
    DisplayToggle(isOn, false);
}

void SwitchControl::SetIsOn(bool value) {
    isOn = value;
    DisplayToggle(value, false);
}

void SwitchControl::Toggle(bool value, bool animated) {
    if (value == isOn || (ShouldChangeValue && !ShouldChangeValue(value))) return;
    DisplayToggle(value, animated);
    isOn = value;
    if (OnValueChange) OnValueChange(value);
}

void SwitchControl::DisplayToggle(bool value, bool animated) {
    const float onPositionX = (ui.track.SizeDelta().x - ui.knob.SizeDelta().x) / 2 - HorizontalOffset;
    animation.Kill();
    animation = Play(ColorTo(ui.track, value ? ui.onColor : ui.offColor, AnimationDuration)
                         .Join(MoveXTo(ui.knob, value ? onPositionX : -onPositionX, AnimationDuration)));
    if (!animated) animation.Complete();
}

}  // namespace dogear
