/*
 * Enabling the view prints the current balances at once, then subscribes, so that later changes
 * count from the number on display to the new one. The count and the glow are separate tweens with
 * a handle for each balance, and a new one starts only after the old one is killed.
 */
#include "widgets/wallet_view.h"

#include <cmath>
#include <string>

#include "platform/ui/tweens.h"
#include "userdata/user_data_service.h"
#include "widgets/theme.h"

namespace dogear {
namespace {

std::string Amount(double value) {
    return std::to_string(std::llround(value));
}

}  // namespace

WalletView::WalletView(Element& parent, UserDataService& userDataService, Balances balances)
    : Element(parent), ui(Build(*this, balances)), userDataService(userDataService) {}

void WalletView::OnEnable() {
    auto& wallet = userDataService.GetUserData().GetWalledData();
    Show(ui.keysLabel, wallet.GetKeys());
    Show(ui.diamondsLabel, wallet.GetDiamonds());
    subscriptions += wallet.OnKeysChanged.Subscribe([this](int keys) { CountTo(ui.keysLabel, keys); });
    subscriptions += wallet.OnDiamondsChanged.Subscribe([this](int diamonds) { CountTo(ui.diamondsLabel, diamonds); });
}

void WalletView::Show(Balance& balance, int value) {
    // A balance that Build leaves out has a null label and a null pill, so it must be skipped
    // before either is touched.
    if (!balance.label) return;
    balance.count.Kill();
    balance.look.Kill();
    balance.shown = value;
    balance.label->SetText(Amount(value));
    balance.label->SetColor(balance.rest);
    balance.pill->SetScale({1, 1});
}

void WalletView::CountTo(Balance& balance, int value) {
    if (!balance.label || balance.shown == value) return;
    balance.count.Kill();
    balance.count = Play(Tween::To(
        GetScope().GetLifetime(), [&balance] { return balance.shown; },
        [&balance](double shown) {
            balance.shown = shown;
            balance.label->SetText(Amount(shown));
        },
        static_cast<double>(value), CountTime));

    // The glow rises quickly and fades with the count.
    constexpr float Rise = Theme::QuickTime;
    balance.look.Kill();
    // The fade lasts CountTime minus Rise, so the colour is back at rest just as the count ends.
    balance.look = Play(ColorTo(*balance.label, balance.glow, Rise)
                            .Append(ColorTo(*balance.label, balance.rest, CountTime - Rise).SetEase(Ease::InQuad)));
}

}  // namespace dogear
