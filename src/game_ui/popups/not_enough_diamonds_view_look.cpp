#include "content/words.h"
#include "game_ui/popups/not_enough_diamonds_view.h"
#include "widgets/icons.h"
#include "widgets/styled.h"
#include "widgets/wallet_view.h"

namespace dogear {

using namespace Theme;

namespace {

struct AmountColumn {
    Element& column;
    Label& caption;
};

/// A caption over an amount, as one of two side by side.
AmountColumn AddAmountColumn(Element& row, std::string caption) {
    auto& column = row.Add();
    column.SetLayout(StackLayout::Column(Step, {}, Anchor::Center));
    column.SetLayoutHints({.width = 27 * Step});
    column.SetContentFit({.height = true});
    return {column, column.Add<Label>(std::move(caption), Centered(CaptionText))};
}

}  // namespace

NotEnoughDiamondsView::Tree NotEnoughDiamondsView::Build(Element& root, UserDataService& userDataService) {
    const auto [dimmer, card] = Styled::AddPopupFrame(root);
    // Oversize, so that it covers the screen while the view is still growing.
    dimmer.Place(Placement::Fill(Insets::All(-4 * Margin)));
    auto& backgroundButton = dimmer.Add<Button>("backgroundButton");
    backgroundButton.SetShowsPress(false);

    Styled::AddPopupIllustration(card, Illustrations::OutOfDiamonds);
    Styled::AddPopupTitle(card, Words::NotEnoughDiamonds);

    // The same pills as the wallet's, so that the price reads as what the balance is measured against.
    auto& amounts = card.Add();
    amounts.SetLayout(StackLayout::Row(4 * Step));
    amounts.SetContentFit({.height = true});
    const AmountColumn priceColumn = AddAmountColumn(amounts, {});
    // In a row of its own, as the wallet's pill is, so that the column doesn't stretch it.
    auto& priceRow = priceColumn.column.Add();
    priceRow.SetLayout(StackLayout::Row());
    priceRow.SetContentFit({.height = true});
    const auto price = Styled::AddPriceRow(priceRow, Icons::Diamond, Sized(ControlText, 40), GlassPanel);
    price.root.SetLayoutHints({.height = 7 * Step, .minWidth = 12 * Step});
    AddAmountColumn(amounts, Words::YouHave).column.Add<WalletView>(userDataService, WalletView::Balances::Diamonds);

    Styled::AddPopupText(card, Words::EarnMoreDiamonds);
    Styled::AddSpacer(card, 0);
    const auto bonuses = Styled::AddMainButton(card, "bonusesButton", Words::GoToBonuses);
    const auto back = Styled::AddSecondaryButton(card, "returnButton", {});
    return {.backgroundButton = backgroundButton,
            .priceTitleLabel = priceColumn.caption,
            .priceLabel = price.label,
            .bonusesButton = bonuses.button,
            .returnButton = back.button,
            .returnButtonTitleLabel = back.label};
}

}  // namespace dogear
