#pragma once

namespace dogear {

class UserDataService;
class WalletData;

/// The one place that takes keys or diamonds from the wallet. A purchase that can't be paid changes nothing.
class ShopService {
public:
    explicit ShopService(UserDataService& userDataService) : userDataService(userDataService) {}

    [[nodiscard]] bool CanBuyForKeys(int keys) const;
    bool BuyForKeys(int keys);
    [[nodiscard]] bool CanBuyForDiamonds(int diamonds) const;
    bool BuyForDiamonds(int diamonds);

private:
    [[nodiscard]] WalletData& Wallet() const;

    UserDataService& userDataService;
};

}  // namespace dogear
