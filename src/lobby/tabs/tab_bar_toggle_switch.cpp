/*
 * Shows a tab's on or off state by swapping its icon and recolouring icon and word, at
 * construction and after each change.
 */
#include "lobby/tabs/tab_bar_toggle_switch.h"

namespace dogear {

namespace {

constexpr float OffOpacity = 0.4f;

}  // namespace

// `this->face` is needed because the parameter of that name has been moved from. The member must
// stay declared before `ui`, whose initializer reads the title.
TabBarToggleSwitch::TabBarToggleSwitch(Element& parent, std::string name, ToggleGroup& group, Face face)
    : Toggle(parent, std::move(name), &group), face(std::move(face)), ui(Build(*this, this->face.title)) {
    Listen(OnValueChanged, [this](bool) { ToggleValueChanged(); });
    // The listener hears only of later changes, so the first look is set by hand.
    ToggleValueChanged();
}

void TabBarToggleSwitch::ToggleValueChanged() {
    ui.backgroundImage.SetSprite(IsOn() ? face.onImage : face.offImage);
    ui.backgroundImage.SetColor(ui.tintColor.WithAlpha(IsOn() ? 1 : OffOpacity));
    ui.textLabel.SetColor(IsOn() ? ui.onTextColor : ui.offTextColor);
}

}  // namespace dogear
