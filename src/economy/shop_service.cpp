#include "economy/shop_service.h"

#include "userdata/user_data_service.h"

namespace dogear {

bool ShopService::CanBuyForKeys(int keys) const {
    return Wallet().GetKeys() >= keys;
}

bool ShopService::BuyForKeys(int keys) {
    if (!CanBuyForKeys(keys)) return false;
    Wallet().AddKeyCurrency(-keys);
    return true;
}

bool ShopService::CanBuyForDiamonds(int diamonds) const {
    return Wallet().GetDiamonds() >= diamonds;
}

bool ShopService::BuyForDiamonds(int diamonds) {
    if (!CanBuyForDiamonds(diamonds)) return false;
    Wallet().AddHardCurrency(-diamonds);
    return true;
}

WalletData& ShopService::Wallet() const {
    return userDataService.GetUserData().GetWalledData();
}

}  // namespace dogear
