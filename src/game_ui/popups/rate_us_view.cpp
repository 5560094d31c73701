/*
 * Remembers how many stars were last chosen and hands that number on when the rate button is
 * pressed. SetStarsSelected is the one place that changes it, so the button's look and the tip
 * stay in step.
 */
#include "game_ui/popups/rate_us_view.h"

#include "game_ui/popups/popup_motion.h"

namespace dogear {

RateUsView::RateUsView(Element& parent) : BaseGameView(parent, PopupMotion), ui(Build(*this)) {
    Listen(ui.rateUsStarsContainer.OnStarsClicked, [this](int count) { SetStarsSelected(count); });
    Listen(ui.rateButton.OnClick, [this] { OnRateButtonClicked.Raise(starsSelected); });
    Listen(ui.exitButton.OnClick, [this] { OnCloseButtonClicked.Raise(); });
    // Build leaves both faces on the button, and this hides the enabled one.
    SetStarsSelected(0);
}

void RateUsView::SetStarsSelected(int count) {
    starsSelected = count;
    ui.enabledRateLook.SetActive(count > 0);
    ui.disabledRateLook.SetActive(count == 0);
    ui.tipLabel.SetActive(count == 0);
}

}  // namespace dogear
