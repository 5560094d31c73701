#pragma once

#include <string>

namespace dogear {

class BonusService;
class IAnalyticsService;
class InteractiveData;
class InventoryService;
class IPlayerItemData;
class ShopService;

/// Spends diamonds inside a story, on outfits and premium answers, and reports each purchase.
class GameShopService {
public:
    GameShopService(InventoryService& inventoryService, BonusService& bonusService, IAnalyticsService& analyticsService,
                    ShopService& shopService)
        : inventoryService(inventoryService),
          bonusService(bonusService),
          analyticsService(analyticsService),
          shopService(shopService) {}

    /// False, and nothing changes, if the item is owned already or the diamonds don't reach.
    bool Buy(IPlayerItemData& playerItemData);
    /// All of a purchase but the paying: the item joins the wardrobe, counts for the outfit bonus and is reported.
    void SetItemBought(IPlayerItemData& playerItemData);
    /// False, and nothing changes, if the diamonds don't reach.
    bool BuyInteractiveAnswer(const InteractiveData& interactiveData, const std::string& nodeId);

private:
    void LogHardCurrency(int price, const std::string& category, const std::string& name);

    InventoryService& inventoryService;
    BonusService& bonusService;
    IAnalyticsService& analyticsService;
    ShopService& shopService;
};

}  // namespace dogear
