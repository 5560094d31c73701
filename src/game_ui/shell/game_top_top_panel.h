#pragma once

#include "platform/ui/controls.h"

namespace dogear {

/// The top bar. A handle brings it in, and it leaves by itself after a while without a click.
///
/// The bar takes the taps over its own area, wherever it stands and whatever its state; a tap beside it is the
/// story's, also while the bar is out, so that the bar never swallows a tap that was meant to go on.
class GameTopTopPanel final : public Element {
public:
    enum class State { None, Appearing, Appeared, Disappearing, Disappeared };

    explicit GameTopTopPanel(Element& parent);

    /// Off closes the bar and takes its handle away; on only gives the handle back.
    void SetPanelEnabled(bool isEnabled);
    /// The same, except that on also opens the bar.
    void SetDebugActive(bool isActive);
    void SetWardrobeButtonActive(bool isActive);

    [[nodiscard]] State CurrentState() const { return currentState; }

    Event<> OnBackButtonClicked;
    Event<> OnWardrobeButtonClicked;
    Event<> OnSettingsButtonClicked;

private:
    struct Tree {
        Element& parentAnimationRect;
        Element& animatedRect;
        Button& appearingButton;
        Element& handle;  ///< The opener's face.
        Button& backButton;
        Button& wardrobeButton;
        Button& settingsButton;
        float timeAfterDisappearing;
        float disappearingTime;
        float appearingTime;
        Vec2 disappearingLocalPosition;
    };
    static Tree Build(Element& root);

    void OnFirstFrame() override;
    void Forward(Button& button, Event<>& event);
    void HandleClick();
    void Open();
    void Close();
    void SetState(State state);
    [[nodiscard]] TweenHandle SlideTo(Vec2 position, float opacity, float time, State next);
    void RestartHideTimer();
    Task CloseWhenIdle();
    void UpdateHandle();
    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] Vec2 HiddenPosition() const;

    Tree ui;
    Vec2 startPosition;
    State currentState = State::None;
    bool isOpenerEnabled = true;
    TaskHandle disappearingTimer;
    TweenHandle appearingSequence;
    TweenHandle disappearingSequence;
    TweenHandle handleFade;
};

}  // namespace dogear
