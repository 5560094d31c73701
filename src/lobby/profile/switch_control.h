#pragma once

#include <functional>
#include <string>

#include "platform/ui/controls.h"

namespace dogear {

/// An on/off switch with a sliding knob. It turns as soon as it is pressed, unless its owner objects.
class SwitchControl final : public Control {
public:
    SwitchControl(Element& parent, std::string name);

    [[nodiscard]] bool IsOn() const { return isOn; }
    /// Shows the value at once, without asking or telling anyone.
    void SetIsOn(bool value);
    /// Changes the value as a press does.
    void Toggle(bool value, bool animated);

    std::function<bool(bool value)> ShouldChangeValue;  ///< False refuses the change.
    std::function<void(bool value)> OnValueChange;

private:
    struct Tree {
        Panel& controlRect;  ///< The track.
        Element& handRect;   ///< The knob.
        Color onColor;
        Color offColor;
    };
    static Tree Build(Element& root);

    void OnPointerDown(Vec2 /*point*/) override { Toggle(!isOn, /*animated=*/true); }
    void DisplayToggle(bool value, bool animated);
    Tween ToggleColor(bool value) const;
    Tween MoveIndicator(bool value) const;

    Tree ui;
    float animationDuration = 0.24f;
    bool isOn = false;
    TweenHandle animation;
};

}  // namespace dogear
