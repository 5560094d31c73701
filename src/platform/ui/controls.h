#pragma once

#include <string>
#include <vector>

#include "platform/ui/input_events.h"
#include "platform/ui/panel.h"

namespace dogear {

/// Which of the controls that answer to a key works when it is pressed.
enum class KeyRank {
    Fallback,  ///< Only where a tap could reach no other.
    Normal,    ///< The topmost of them.
};

/// A panel that takes touches. Its children are its face.
class Control : public Panel {
public:
    /// `name` is that of the field that holds it; tools find the control by it.
    Control(Element& parent, std::string name, const PanelStyle& style = {});

    /// A disabled control ignores touches and looks as before.
    void SetEnabled(bool value) { isEnabled = value; }
    /// One that is not interactable ignores touches too, and is drawn faded.
    void SetInteractable(bool value);
    /// Whether it would react now: active, enabled, interactable, and in no group that says otherwise.
    [[nodiscard]] bool AcceptsInput() const;
    /// Off for a control that is only an area to tap.
    void SetShowsPress(bool value);
    /// Keys that work it as a tap on it does, while a tap could reach it.
    void SetKeys(std::vector<Key> value, KeyRank rank = KeyRank::Normal);
    [[nodiscard]] bool AnswersTo(Key key) const;
    [[nodiscard]] KeyRank GetKeyRank() const { return keyRank; }

    [[nodiscard]] float PressedAmount() const override { return pressedAmount; }
    [[nodiscard]] float DrawnOpacity() const override;

protected:
    /// A finger came down on it. Points are in canvas units.
    virtual void OnPointerDown(Vec2 /*point*/) {}
    /// That finger was lifted on it, without having dragged anything or been cancelled.
    virtual void OnPointerClick() {}

private:
    friend class Input;
    friend class SingleTouchInputModule;

    void ShowPressed(bool value);
    void Click();
    void SetPressedAmount(float value);

    bool isEnabled = true;
    bool isInteractable = true;
    bool showsPress = true;
    bool isPressed = false;
    float pressedAmount = 0;
    TweenHandle pressTween;
    std::vector<Key> keys;
    KeyRank keyRank = KeyRank::Normal;
};

class Button : public Control {
public:
    using Control::Control;

    Event<> OnClick;

protected:
    void OnPointerClick() override { OnClick.Raise(); }
};

class ToggleGroup;

/// A control that a tap switches on or off. It starts off; how it looks in each state is up to its owner.
class Toggle : public Control {
public:
    /// The group must outlive every change of the toggle.
    Toggle(Element& parent, std::string name, ToggleGroup* group = nullptr, const PanelStyle& style = {});

    [[nodiscard]] bool IsOn() const { return isOn; }
    /// Raises the event if the value changes, after the group's other toggle has gone off.
    void SetIsOn(bool value);

    Event<bool> OnValueChanged;

protected:
    void OnPointerClick() override { SetIsOn(!isOn); }

private:
    void Switch(bool value);

    ToggleGroup* toggleGroup;
    bool isOn = false;
};

/// Once one of its toggles is on, exactly one is: a tap on that one does nothing.
class ToggleGroup {
private:
    friend class Toggle;

    WeakElement<Toggle> chosen;
};

struct SliderStyle {
    PanelStyle track{};
    PanelStyle fill{};
};

/// A bar that shows a value from 0 to 1.
class Slider : public Panel {
public:
    Slider(Element& parent, const SliderStyle& style);

    [[nodiscard]] float Value() const { return value; }
    /// Clamped.
    void SetValue(float fraction);

protected:
    void OnLaidOut() override { PlaceFill(); }

private:
    void PlaceFill();

    Panel& fill;
    float value = 0;
};

}  // namespace dogear
