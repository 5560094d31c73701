/*
 * Takes payment through the shop service first and hands over the goods only when that succeeds,
 * so a refused purchase reaches neither the wardrobe, the bonus nor analytics. Both kinds of
 * purchase end in the same hard-currency event.
 */
#include "economy/game_shop_service.h"

#include "content/graph/node_views.h"
#include "content/items/player_items.h"
#include "economy/bonuses/bonus_service.h"
#include "economy/shop_service.h"
#include "services/analytics/analytics_service.h"
#include "userdata/inventory_service.h"

namespace dogear {

bool GameShopService::Buy(IPlayerItemData& playerItemData) {
    // Ownership is tested first because `BuyForDiamonds` takes the diamonds as it answers; an
    // owned item never gets that far.
    if (playerItemData.IsBought() || !shopService.BuyForDiamonds(playerItemData.Price())) return false;
    SetItemBought(playerItemData);
    return true;
}

void GameShopService::SetItemBought(IPlayerItemData& playerItemData) {
    playerItemData.SetIsBought(true);
    inventoryService.AddItem(&playerItemData);
    bonusService.PurchaseOutfitTracker.TrackProgress();
    LogHardCurrency(playerItemData.Price(), CategoryName::BuyClothes, playerItemData.AnalyticsName());
}

bool GameShopService::BuyInteractiveAnswer(const InteractiveData& interactiveData, const std::string& nodeId) {
    const int cost = interactiveData.PremiumCost();
    if (!shopService.BuyForDiamonds(cost)) return false;
    LogHardCurrency(cost, CategoryName::LevelOption, nodeId + ":" + interactiveData.AnalyticsId());
    return true;
}

void GameShopService::LogHardCurrency(int price, const std::string& category, const std::string& name) {
    // Spending is logged as a negative value: a price of 30 goes out as -30.
    analyticsService.LogHardCurrency({.Category = category, .ItemId = name, .Value = -price});
}

}  // namespace dogear
