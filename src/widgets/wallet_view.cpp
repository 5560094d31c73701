#include "widgets/wallet_view.h"

#include <string>

#include "userdata/user_data_service.h"

namespace dogear {

WalletView::WalletView(Element& parent, UserDataService& userDataService, Balances balances)
    : Element(parent), ui(Build(*this, balances)), userDataService(userDataService) {}

void WalletView::OnEnable() {
    UpdateLabels();
    auto& wallet = userDataService.GetUserData().GetWalledData();
    subscriptions += wallet.OnDiamondsChanged.Subscribe([this](int) { UpdateLabels(); });
    subscriptions += wallet.OnKeysChanged.Subscribe([this](int) { UpdateLabels(); });
}

void WalletView::UpdateLabels() {
    const auto& wallet = userDataService.GetUserData().GetWalledData();
    if (ui.keysLabel) ui.keysLabel->SetText(std::to_string(wallet.GetKeys()));
    if (ui.diamondsLabel) ui.diamondsLabel->SetText(std::to_string(wallet.GetDiamonds()));
}

}  // namespace dogear
