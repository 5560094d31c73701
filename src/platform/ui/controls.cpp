/*
 * Adds touch behaviour to panels: an animated press, clicks, toggles that can exclude one another,
 * and a bar that shows a fraction. A tap arrives through ShowPressed and Click, which ends in the
 * virtual OnPointerClick, where a button raises its event and a toggle flips.
 */
#include "platform/ui/controls.h"

#include <algorithm>

namespace dogear {
namespace {

constexpr float FadedOpacity = 0.45f;
constexpr float PressSeconds = 0.09f;
constexpr float ReleaseSeconds = 0.2f;

}  // namespace

Control::Control(Element& parent, std::string name, const PanelStyle& style) : Panel(parent, style) {
    SetName(std::move(name));
    SetHitTarget(true);
}

void Control::SetInteractable(bool value) {
    if (std::exchange(isInteractable, value) != value) MarkDrawDirty();
}

bool Control::AcceptsInput() const {
    return isEnabled && isInteractable && IsActiveInTree() && IsInteractableInTree();
}

void Control::SetShowsPress(bool value) {
    // The release has to come first, because ShowPressed does nothing once showsPress is off.
    if (!value) ShowPressed(false);
    showsPress = value;
}

void Control::SetKeys(std::vector<Key> value, KeyRank rank) {
    keys = std::move(value);
    keyRank = rank;
}

bool Control::AnswersTo(Key key) const {
    return std::ranges::find(keys, key) != keys.end();
}

float Control::DrawnOpacity() const {
    return Opacity() * (isInteractable ? 1 : FadedOpacity);
}

void Control::ShowPressed(bool value) {
    if (!showsPress || std::exchange(isPressed, value) == value) return;
    // Both tweens would write to pressedAmount. The new one reads its start from there, so a
    // release halfway through a press goes back from that depth.
    pressTween.Kill();
    // A press sets in slowly, so that a finger that goes on to scroll does not make it flash.
    pressTween = Play(Tween::To(
                          GetScope().GetLifetime(), [this] { return pressedAmount; },
                          [this](float amount) { SetPressedAmount(amount); }, value ? 1.0f : 0.0f,
                          value ? PressSeconds : ReleaseSeconds)
                          .SetEase(value ? Ease::InQuad : Ease::InOutQuad));
}

void Control::Click() {
    // However short the tap was, it is seen at full depth.
    if (isPressed) SetPressedAmount(1);
    ShowPressed(false);
    OnPointerClick();
}

void Control::SetPressedAmount(float value) {
    if (std::exchange(pressedAmount, value) != value) MarkDrawDirty();
}

Toggle::Toggle(Element& parent, std::string name, ToggleGroup* group, const PanelStyle& style)
    : Control(parent, std::move(name), style), toggleGroup(group) {}

void Toggle::SetIsOn(bool value) {
    // Within a group, a call with false changes nothing; a toggle goes off when another is chosen.
    if (toggleGroup == nullptr) {
        Switch(value);
    } else if (value && !isOn) {
        // The new choice is recorded before the previous toggle goes off, so a handler that
        // chooses again replaces it and isn't overwritten.
        Toggle* previous = std::exchange(toggleGroup->chosen, WeakElement(this)).Get();
        if (previous != nullptr) previous->Switch(false);
        // A handler of the previous one may have chosen yet another.
        Switch(toggleGroup->chosen.Get() == this);
    }
}

void Toggle::Switch(bool value) {
    if (std::exchange(isOn, value) != value) OnValueChanged.Raise(value);
}

Slider::Slider(Element& parent, const SliderStyle& style) : Panel(parent, style.track), fill(Add<Panel>(style.fill)) {
    PlaceFill();
}

void Slider::SetValue(float fraction) {
    // Written so that a NaN fails the comparison and becomes 0.
    value = fraction > 0 ? std::min(fraction, 1.0f) : 0;
    PlaceFill();
}

void Slider::PlaceFill() {
    // Even a sliver is wide enough for its round ends.
    const Vec2 size = Size();
    // On a track of 200 by 20 with a fill radius of 10, a value of 0.02 would give a width of 4;
    // the round ends raise it to 20. The track's own size limits that minimum, so the fill doesn't
    // outgrow a tiny bar.
    const float width = std::max(size.x * value, std::min({2 * fill.Style().radius, size.x, size.y}));
    // At 0 the minimum width would still show, so the fill is hidden.
    fill.SetActive(value > 0);
    fill.Place({Anchor::BottomLeft, Anchor::TopLeft, Anchor::Left, {}, {width, 0}});
}

}  // namespace dogear
