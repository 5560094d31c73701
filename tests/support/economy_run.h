#pragma once

#include "economy/bonuses/bonus_service.h"
#include "economy/shop_service.h"
#include "support/services_run.h"

namespace dogear {

inline constexpr int Hour = 3600;

/// A launched run with the services that the lobby and the game scene add: the shop and the bonuses. Its first video
/// is loaded within a second.
struct EconomyRun : ServicesRun {
    static BonusSettingsContainer UsualBonuses() {
        return {.rewardedAds = {3, 3600, 2, CurrencyType::Hard},
                .dailyCheckIn = {86'400, 1, CurrencyType::Key},
                .completeChapter = {{1, 3, 6}, {5, 10, 20}, CurrencyType::Hard},
                .purchaseOutfit = {{1, 3}, {1, 2}, CurrencyType::Key, BonusItem::PurchaseOutfit}};
    }

    explicit EconomyRun(Phone& phone, BonusSettingsContainer bonusSettings = UsualBonuses())
        : ServicesRun(phone), bonusSettings(std::move(bonusSettings)) {}

    BonusSettingsContainer bonusSettings;
    ShopService shop{userDataService};
    BonusService bonuses{bonusSettings, gallery,   userDataService, realTime,
                         routineHelper, mediation, analytics,       runtime.OnFocusChanged};
};

}  // namespace dogear
