#pragma once

#include "platform/ui/controls.h"

namespace dogear {

/// The top bar. A handle brings it in, and it leaves by itself after a while without a click, or at a tap beside it.
///
/// While it shows or fades, a tap anywhere is the bar's: the player meant it for the bar, and the story under it
/// must not move on.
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
        Element& handle;             ///< The opener's face.
        Button& disappearingButton;  ///< Under the bar, over all the rest of the screen.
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
