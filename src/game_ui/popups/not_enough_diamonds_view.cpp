/*
 * Words the popup for what was being bought, then starts showing it. Close, reached by the
 * background, the return button and Escape, only starts the hiding.
 */
#include "game_ui/popups/not_enough_diamonds_view.h"

#include <string>

#include "content/words.h"
#include "game_ui/popups/popup_motion.h"

namespace dogear {

NotEnoughDiamondsView::NotEnoughDiamondsView(Element& parent, UserDataService& userDataService)
    : BaseGameView(parent, PopupMotion), ui(Build(*this, userDataService)) {
    Listen(ui.backgroundButton.OnClick, [this] { Close(); });
    Listen(ui.returnButton.OnClick, [this] { Close(); });
    ui.returnButton.SetKeys({Key::Escape});
    // This doesn't close the popup; what happens next is up to whoever listens.
    Listen(ui.bonusesButton.OnClick, [this] { OnBonusesButtonClicked.Raise(); });
}

void NotEnoughDiamondsView::Offer(Purchase purchase, int price) {
    // Whatever isn't Answer gets the outfit's words, so a third kind of purchase would need a case
    // of its own here.
    const bool isAnswer = purchase == Purchase::Answer;
    ui.priceTitleLabel.SetText(isAnswer ? Words::TheAnswerCosts : Words::TheOutfitCosts);
    ui.priceLabel.SetText(std::to_string(price));
    ui.returnButtonTitleLabel.SetText(isAnswer ? Words::BackToTheChoice : Words::BackToTheWardrobe);
    // It lives as long as the scene, and whatever ends the scene ends its motion too.
    ShowNotAwaitable({});
}

void NotEnoughDiamondsView::Close() {
    HideNotAwaitable({});
}

}  // namespace dogear
