/*
 * Slides a panel of three buttons in and out, and closes it when it has been left alone for a
 * time. SetState does the work of each state, and the end of a slide sets the next: Appearing
 * leads to Appeared, whose timer leads to Disappearing and then Disappeared. Taps arrive through
 * HandleClick, which opens the panel or restarts that timer.
 */
#include "game_ui/shell/game_top_top_panel.h"

#include "platform/ui/tweens.h"
#include "platform/ui/ui_utility.h"

namespace dogear {

// The resting place is read from the built tree before anything moves it, so `ui` has to be
// declared before `startPosition`.
GameTopTopPanel::GameTopTopPanel(Element& parent)
    : Element(parent), ui(Build(*this)), startPosition(ui.animatedRect.LocalPosition()) {
    Listen(ui.appearingButton.OnClick, [this] { HandleClick(); });
    // Escape works the handle, unless a popup under it has a way back of its own.
    ui.appearingButton.SetKeys({Key::Escape}, KeyRank::Fallback);
    Forward(ui.backButton, OnBackButtonClicked);
    Forward(ui.wardrobeButton, OnWardrobeButtonClicked);
    Forward(ui.settingsButton, OnSettingsButtonClicked);
}

void GameTopTopPanel::SetPanelEnabled(bool isEnabled) {
    if (!isEnabled) Close();
    isOpenerEnabled = isEnabled;
    ui.appearingButton.SetEnabled(isEnabled);
    // Without its handle, that spot is like any other on the screen.
    ui.appearingButton.SetBlocksHits(isEnabled);
    // Close updates the handle only if the panel was open, and with the old flag, so it is done
    // again here.
    UpdateHandle();
}

void GameTopTopPanel::SetDebugActive(bool isActive) {
    if (isActive) Open();
    SetPanelEnabled(isActive);
}

void GameTopTopPanel::SetWardrobeButtonActive(bool isActive) {
    ui.wardrobeButton.SetInteractable(isActive);
}

// Puts the panel away at once, with no slide.
void GameTopTopPanel::OnFirstFrame() {
    SetState(State::Disappeared);
}

// The event is held by reference and must live as long as the listener, as the panel's own events
// do. The timer restarts before the event is raised.
void GameTopTopPanel::Forward(Button& button, Event<>& event) {
    Listen(button.OnClick, [this, &event] {
        HandleClick();
        event.Raise();
    });
}

// While the panel is still sliding in, a tap changes nothing; while it slides out, a tap turns it
// round.
void GameTopTopPanel::HandleClick() {
    if (currentState == State::Appeared) RestartHideTimer();
    Open();
}

void GameTopTopPanel::Open() {
    if (currentState == State::Disappearing || currentState == State::Disappeared) SetState(State::Appearing);
}

void GameTopTopPanel::Close() {
    if (IsOpen()) SetState(State::Disappearing);
}

void GameTopTopPanel::SetState(State state) {
    currentState = state;
    // The buttons work only once the panel is fully in, so a tap in mid-slide can't set one off.
    for (Button* button : {&ui.backButton, &ui.wardrobeButton, &ui.settingsButton}) {
        button->SetEnabled(state == State::Appeared);
    }
    UpdateHandle();

    switch (state) {
        case State::None: break;
        case State::Appearing:
            // The opposite slide has to go first, or both would move the panel and the old one's
            // end could still set its own state.
            disappearingSequence.Kill();
            appearingSequence = SlideTo(startPosition, 1, ui.appearingTime, State::Appeared);
            break;
        case State::Appeared:
            ui.animatedRect.SetLocalPosition(startPosition);
            UIUtility::SetActivePanelGroup(ui.animatedRect, true);
            RestartHideTimer();
            break;
        case State::Disappearing:
            disappearingTimer.Stop();
            appearingSequence.Kill();
            disappearingSequence = SlideTo(HiddenPosition(), 0, ui.disappearingTime, State::Disappeared);
            break;
        case State::Disappeared:
            ui.animatedRect.SetLocalPosition(HiddenPosition());
            ui.animatedRect.SetOpacity(0);
            break;
    }
}

TweenHandle GameTopTopPanel::SlideTo(Vec2 position, float opacity, float time, State next) {
    return Play(MoveLocalTo(ui.animatedRect, position, time)
                    .Join(FadeTo(ui.animatedRect, opacity, time))
                    .OnComplete([this, next] { SetState(next); }));
}

// The wait in progress is dropped, so the full delay counts from the last tap.
void GameTopTopPanel::RestartHideTimer() {
    disappearingTimer.Stop();
    disappearingTimer = GetScope().Spawn(CloseWhenIdle());
}

Task GameTopTopPanel::CloseWhenIdle() {
    co_await GetScope().Delay(ui.timeAfterDisappearing);
    Close();
}

// The handle and the open panel take turns: it fades in as soon as the panel starts to leave, if
// the opener is enabled.
void GameTopTopPanel::UpdateHandle() {
    handleFade.Kill();
    handleFade = Play(FadeTo(ui.handle, isOpenerEnabled && !IsOpen() ? 1 : 0, ui.appearingTime));
}

// Appearing counts as open, so Close can turn the panel round before it has arrived.
bool GameTopTopPanel::IsOpen() const {
    return currentState == State::Appearing || currentState == State::Appeared;
}

// Takes off the parent's own vertical offset, so the hidden place doesn't shift with it: a y of
// 100 with the parent at 40 gives 60. It is worked out anew at each call, as the parent may have
// moved.
Vec2 GameTopTopPanel::HiddenPosition() const {
    return ui.disappearingLocalPosition - Vec2{0, ui.parentAnimationRect.AnchoredPosition().y};
}

}  // namespace dogear
