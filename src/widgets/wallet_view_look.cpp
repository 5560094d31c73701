/*
 * Builds the row that the view fills, with one pill for each balance asked for; a balance that
 * isn't wanted stays a default one, whose null label tells the view to skip it.
 */
#include "widgets/icons.h"
#include "widgets/styled.h"
#include "widgets/wallet_view.h"

namespace dogear {

using namespace Theme;

WalletView::Tree WalletView::Build(Element& root, Balances balances) {
    root.SetLayout(StackLayout::Row(Step));
    root.SetContentFit({.width = true, .height = true});
    const auto addBalance = [&root](const Sprite& currency, Color glow) {
        const auto pill = Styled::AddPriceRow(root, currency, Sized(ControlText, 40), BalancePanel);
        pill.root.SetLayoutHints({.height = 7 * Step, .minWidth = 12 * Step});
        // The label's own colour is kept here, before a glow can change it.
        return Balance{.pill = &pill.root, .label = &pill.label, .glow = glow, .rest = pill.label.GetColor()};
    };
    Tree tree;
    if (balances != Balances::Diamonds) tree.keysLabel = addBalance(Icons::Key, Gold);
    if (balances != Balances::Keys) tree.diamondsLabel = addBalance(Icons::Diamond, Aqua);
    return tree;
}

}  // namespace dogear
