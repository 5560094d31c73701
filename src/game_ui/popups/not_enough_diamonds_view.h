#pragma once

#include "game_ui/base/base_game_view.h"
#include "platform/ui/controls.h"
#include "platform/ui/label.h"

namespace dogear {

class UserDataService;

/// Says in words that the diamonds don't reach a price, and where more are earned. It lies over the whole screen,
/// the wardrobe too, and takes every touch while it shows. What was tapped stays as it was under it: the way back only
/// closes it, and the way to the bonuses leaves the chapter, which resumes where it was.
class NotEnoughDiamondsView final : public BaseGameView {
public:
    /// What the diamonds were for.
    enum class Purchase { Answer, Outfit };

    NotEnoughDiamondsView(Element& parent, UserDataService& userDataService);

    /// The balance beside the price is the wallet's, and follows it.
    void Offer(Purchase purchase, int price);

    Event<> OnBonusesButtonClicked;

private:
    struct Tree {
        Button& backgroundButton;
        Label& priceTitleLabel;
        Label& priceLabel;
        Button& bonusesButton;
        Button& returnButton;
        Label& returnButtonTitleLabel;
    };
    static Tree Build(Element& root, UserDataService& userDataService);

    void Close();

    Tree ui;
};

}  // namespace dogear
