/*
 * Puts one face on two controls: calls pass straight down to the bar or the button, and their
 * clicks come up through the view's own events.
 */
#pragma once

#include "game_ui/shell/game_top_top_panel.h"
#include "game_ui/shell/tap_to_continue_button.h"

namespace dogear {

/// The top bar and the tap-to-continue button, as the story drives and hears them.
class GameView {
public:
    GameView(GameTopTopPanel& gameTopTopPanel, TapToContinueButton& tapToContinueButton);
    // The forwarding callbacks refer to this object's events, so a copy's own events would not be
    // raised by them.
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;

    void SetActiveContinueButton(bool isActive) { tapToContinueButton.SetActive(isActive); }
    void SetVisibleContinueButton(bool isVisible) { tapToContinueButton.SetVisible(isVisible); }
    void SetPanelEnabled(bool isEnabled) { gameTopTopPanel.SetPanelEnabled(isEnabled); }
    void SetDebugActive(bool isActive) { gameTopTopPanel.SetDebugActive(isActive); }
    void SetWardrobeButtonActive(bool isActive) { gameTopTopPanel.SetWardrobeButtonActive(isActive); }

    Event<> OnContinueButtonClicked;
    Event<> OnBackButtonClicked;
    Event<> OnWardrobeButtonClicked;
    Event<> OnSettingsButtonClicked;

private:
    GameTopTopPanel& gameTopTopPanel;
    TapToContinueButton& tapToContinueButton;
    // Declared after the events that its callbacks raise, so it is destroyed before them.
    Subscriptions forwarding;
};

}  // namespace dogear
