/*
 * Turns taps on the continue button into either a finished animation or the end of the state. A
 * tap passes only after the state has asked for it, and OnReadyExitInvoke runs the subclass hook
 * before it raises the event.
 */
#include "engine/states/base_state.h"

namespace dogear {

BaseState::BaseState(const StateContext& context)
    : views(context.views),
      analyticsService(context.analyticsService),
      scope(context.scope),
      tapSubscription(
          views.GetGameView().OnContinueButtonClicked.Subscribe([this] { GameView_OnContinueButtonClicked(); })) {}

Task BaseState::OnEnter(CancellationToken /*ct*/) {
    canHandleContinueButton = false;
    return {};
}

Task BaseState::OnExit(CancellationToken /*ct*/) {
    return {};
}

void BaseState::OnReadyExitInvoke() {
    BeforeReadeExitActions();
    OnReadyExit.Raise();
}

Task BaseState::HideView(BaseGameView* view, CancellationToken ct) {
    return view ? view->Hide(std::move(ct)) : Task();
}

Task BaseState::ClearCurrentView(CancellationToken ct) {
    // The view has to be hidden while it is still recorded as the current one.
    co_await HideView(views.CurrentView(), ct);
    views.SetCurrentView(nullptr);
}

void BaseState::GameView_OnContinueButtonClicked() {
    if (!IsWaitUserTapScreen() || !canHandleContinueButton) return;
    if (IsAnimationCompleted()) {
        OnReadyExitInvoke();
    } else {
        CompleteAnimation();
    }
}

}  // namespace dogear
