/*
 * Shows one narration on the shared card, then lets taps through. If the card is already on screen
 * only its message is replaced.
 */
#include "engine/states/context_state.h"

namespace dogear {

Task ContextState::OnEnter(CancellationToken ct) {
    co_await State::OnEnter(ct);

    ContextView& card = views.GetContextView();
    const bool isTheSameView = views.CurrentView() == &card;
    if (!isTheSameView) co_await HideView(views.CurrentView(), ct);

    node.SetupView(card);
    views.SetCurrentView(&card);
    if (isTheSameView) {
        co_await card.ShowMessage(ct);
    } else {
        co_await card.Show(ct);
    }

    StartLevel();
    SetCanHandleContinueButton(true);
}

bool ContextState::IsAnimationCompleted() const {
    return views.GetContextView().IsBaseAnimationEnded() && views.GetContextView().IsTextAnimationEnded();
}

void ContextState::CompleteAnimation() {
    // A tap while the card itself is still moving does nothing; once only the text is running, it
    // completes the text.
    if (views.GetContextView().IsBaseAnimationEnded()) views.GetContextView().ShowTextImmediately();
}

}  // namespace dogear
