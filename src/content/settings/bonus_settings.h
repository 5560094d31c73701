/*
 * Plain data for the bonuses: what earns each one, how much it pays and in which currency.
 * BonusSettingsContainer gathers one set for each BonusItem, and each set carries its item, from
 * which AnalyticsItemId gets a text id. The default values are zeros and empty lists, with keys as
 * the currency.
 */
#pragma once

#include <string_view>
#include <vector>

#include "content/currency_type.h"

namespace dogear {

enum class BonusItem { DailyAds = 0, DailyCheckIn = 1, CompleteChapter = 2, PurchaseOutfit = 3 };

namespace BonusItemExtensions {

[[nodiscard]] constexpr std::string_view AnalyticsItemId(BonusItem item) {
    switch (item) {
        case BonusItem::DailyAds: return "ad_watch";
        case BonusItem::DailyCheckIn: return "daily_checkin";
        case BonusItem::CompleteChapter: return "complete_chapter";
        case BonusItem::PurchaseOutfit: return "purchase_outfit";
    }
    // Reached only by a number cast to BonusItem that matches no enumerator. Having no default
    // case lets compilers warn when a new enumerator is not handled above.
    return "unknown";
}

}  // namespace BonusItemExtensions

struct RewardedAdsBonusSettings {
    int numberOfAds = 0;
    /// Until a used slot is free again; with 0, slots are never used up.
    int adTimeIntervalSeconds = 0;
    int rewardValue = 0;
    CurrencyType rewardCurrency = CurrencyType::Key;
    BonusItem bonusItem = BonusItem::DailyAds;

    [[nodiscard]] int AdTimeIntervalSeconds() const { return adTimeIntervalSeconds; }
};

struct IntervalCheckInBonusSettings {
    int timeIntervalSeconds = 0;
    int rewardValue = 0;
    CurrencyType rewardCurrency = CurrencyType::Key;
    BonusItem bonusItem = BonusItem::DailyCheckIn;

    [[nodiscard]] int TimeIntervalSeconds() const { return timeIntervalSeconds; }
};

// The two lists pair up by index and need the same length. With {3, 10} and {1, 2}, the third
// action ends the first stage and pays 1, and the tenth, not the thirteenth, ends the second and
// pays 2.
struct ReachProgressionBonusSettings {
    /// The count of actions, all told, that ends each stage; ascending.
    std::vector<int> reachProgression;
    /// What each stage pays.
    std::vector<int> bonusRewardValues;
    CurrencyType rewardCurrency = CurrencyType::Key;
    BonusItem bonusItem = BonusItem::CompleteChapter;

    [[nodiscard]] const std::vector<int>& ReachProgression() const { return reachProgression; }
    [[nodiscard]] const std::vector<int>& BonusRewardValues() const { return bonusRewardValues; }
};

struct BonusSettingsContainer {
    RewardedAdsBonusSettings rewardedAds;
    IntervalCheckInBonusSettings dailyCheckIn;
    ReachProgressionBonusSettings completeChapter;
    // Shares its type with completeChapter, whose item is the default, so it must name its own or
    // it would carry the id "complete_chapter".
    ReachProgressionBonusSettings purchaseOutfit{.bonusItem = BonusItem::PurchaseOutfit};

    [[nodiscard]] const RewardedAdsBonusSettings& RewardedAds() const { return rewardedAds; }
    [[nodiscard]] const IntervalCheckInBonusSettings& DailyCheckIn() const { return dailyCheckIn; }
    [[nodiscard]] const ReachProgressionBonusSettings& CompleteChapter() const { return completeChapter; }
    [[nodiscard]] const ReachProgressionBonusSettings& PurchaseOutfit() const { return purchaseOutfit; }
};

}  // namespace dogear
