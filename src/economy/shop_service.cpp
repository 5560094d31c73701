#include "economy/shop_service.h"

#include "userdata/user_data_service.h"

namespace dogear {

bool ShopService::CanBuyForKeys(int keys) const {
    return Wallet().GetKeys() >= keys;
}

bool ShopService::BuyForKeys(int keys) {
    if (!CanBuyForKeys(keys)) return false;
    // Written even for nothing: an empty wallet that pays 0 again starts its free key's wait anew.
    WalletData& wallet = Wallet();
    wallet.SetKeys(SaturatingAdd(wallet.GetKeys(), -keys));
    return true;
}

bool ShopService::CanBuyForDiamonds(int diamonds) const {
    return Wallet().GetDiamonds() >= diamonds;
}

bool ShopService::BuyForDiamonds(int diamonds) {
    if (!CanBuyForDiamonds(diamonds)) return false;
    WalletData& wallet = Wallet();
    wallet.SetDiamonds(SaturatingAdd(wallet.GetDiamonds(), -diamonds));
    return true;
}

WalletData& ShopService::Wallet() const {
    return userDataService.GetUserData().GetWalledData();
}

}  // namespace dogear
