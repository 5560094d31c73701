#include "widgets/icons.h"
#include "widgets/styled.h"
#include "widgets/wallet_view.h"

namespace dogear {

using namespace Theme;

WalletView::Tree WalletView::Build(Element& root, Balances balances) {
    root.SetLayout(StackLayout::Row(Step));
    root.SetContentFit({.width = true, .height = true});
    const auto addBalance = [&root](const Sprite& currency) {
        const auto pill = Styled::AddPriceRow(root, currency, Sized(ControlText, 40), GlassPanel);
        pill.root.SetLayoutHints({.height = 7 * Step, .minWidth = 12 * Step});
        return &pill.label;
    };
    return {balances == Balances::Diamonds ? nullptr : addBalance(Icons::Key),
            balances == Balances::Keys ? nullptr : addBalance(Icons::Diamond)};
}

}  // namespace dogear
