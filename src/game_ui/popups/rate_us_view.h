#pragma once

#include "game_ui/base/base_game_view.h"
#include "game_ui/popups/rate_us_stars.h"

namespace dogear {

/// Asks for a rating. The stars stay as the last showing left them.
class RateUsView final : public BaseGameView {
public:
    explicit RateUsView(Element& parent);

    Event<int> OnRateButtonClicked;  ///< Gives the number of stars, which is 0 if none has been pressed.
    Event<> OnCloseButtonClicked;

private:
    struct Tree {
        RateUsStarsContainer& rateUsStarsContainer;
        Element& tipLabel;
        Element& disabledRateLook;
        Element& enabledRateLook;
        Button& exitButton;
        Button& rateButton;
    };
    static Tree Build(Element& root);

    void SetStarsSelected(int count);

    Tree ui;
    int starsSelected = 0;
};

}  // namespace dogear
