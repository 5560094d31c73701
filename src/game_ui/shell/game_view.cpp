/*
 * Re-raises the clicks of the continue button and the top bar as this view's own events, so that
 * listeners need neither control.
 */
#include "game_ui/shell/game_view.h"

namespace dogear {

GameView::GameView(GameTopTopPanel& gameTopTopPanel, TapToContinueButton& tapToContinueButton)
    : gameTopTopPanel(gameTopTopPanel), tapToContinueButton(tapToContinueButton) {
    // Kept in `forwarding`, since each callback refers to an event of this view.
    const auto forward = [this](Event<>& from, Event<>& to) { forwarding += from.Subscribe([&to] { to.Raise(); }); };
    forward(tapToContinueButton.OnClicked, OnContinueButtonClicked);
    forward(gameTopTopPanel.OnBackButtonClicked, OnBackButtonClicked);
    forward(gameTopTopPanel.OnWardrobeButtonClicked, OnWardrobeButtonClicked);
    forward(gameTopTopPanel.OnSettingsButtonClicked, OnSettingsButtonClicked);
}

}  // namespace dogear
