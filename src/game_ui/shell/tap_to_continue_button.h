#pragma once

#include "platform/ui/controls.h"

namespace dogear {

/// The whole screen as one button, with a hint that fades in when the player has been idle. It starts active.
class TapToContinueButton final : public Element {
public:
    /// The button lies under the story's views, so that their controls come first. The hint goes into `hintLayer`,
    /// which lies over them.
    TapToContinueButton(Element& parent, Element& hintLayer);

    /// Switches the button and the hint's timer. Switching off also fades the hint out; it comes back only after the
    /// button is on again and the player has been idle.
    void SetActive(bool isActive);
    /// Shows or hides the hint at once.
    void SetVisible(bool isVisible);

    Event<> OnClicked;

private:
    struct Tree {
        Button& continueButton;
        Element& animatedPanelGroup;
        float timeAfterAppearing;
        float appearingTime;
        float disappearingTime;
    };
    static Tree Build(Element& root, Element& hintLayer);

    void Click();
    /// Only once it has ever faded in.
    void FadeOutHint();
    void RestartTimer();
    Task AppearWhenIdle();

    Tree ui;
    TaskHandle appearingTimer;
    std::optional<TweenHandle> appearingTweener;  ///< None until the hint has first faded in.
};

}  // namespace dogear
