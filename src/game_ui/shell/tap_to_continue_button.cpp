#include "game_ui/shell/tap_to_continue_button.h"

#include "platform/ui/tweens.h"
#include "platform/ui/ui_utility.h"

namespace dogear {

TapToContinueButton::TapToContinueButton(Element& parent, Element& hintLayer)
    : Element(parent), ui(Build(*this, hintLayer)) {
    Listen(ui.continueButton.OnClick, [this] { Click(); });
    ui.continueButton.SetKeys({Key::Space, Key::Enter});
    SetVisible(false);
    SetActive(true);
}

void TapToContinueButton::SetActive(bool isActive) {
    if (isActive) {
        RestartTimer();
    } else {
        // A hint left standing would ask for a tap over a choice, where a tap picks an answer.
        appearingTimer.Stop();
        FadeOutHint();
    }
    ui.continueButton.SetEnabled(isActive);
}

void TapToContinueButton::SetVisible(bool isVisible) {
    // A fade in under way would bring the hint straight back.
    if (appearingTweener) appearingTweener->Kill();
    UIUtility::SetActivePanelGroup(ui.animatedPanelGroup, isVisible);
}

void TapToContinueButton::Click() {
    RestartTimer();
    FadeOutHint();
    OnClicked.Raise();
}

void TapToContinueButton::FadeOutHint() {
    if (!appearingTweener) return;
    appearingTweener->Kill();
    Play(FadeTo(ui.animatedPanelGroup, 0, ui.disappearingTime));
}

void TapToContinueButton::RestartTimer() {
    appearingTimer.Stop();
    appearingTimer = GetScope().Spawn(AppearWhenIdle());
}

Task TapToContinueButton::AppearWhenIdle() {
    co_await GetScope().Delay(ui.timeAfterAppearing);
    appearingTweener = Play(FadeTo(ui.animatedPanelGroup, 1, ui.appearingTime));
}

}  // namespace dogear
