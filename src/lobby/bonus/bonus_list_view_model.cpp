#include "lobby/bonus/bonus_list_view_model.h"

#include <fmt/format.h>

#include <string_view>

#include "economy/bonuses/bonus_service.h"

namespace dogear {

namespace {

BonusCellViewObject CreateViewObject(const IBonusTracker& tracker, std::string title) {
    return {.IsActive = tracker.IsActive(),
            .IsReadyToCollect = tracker.IsReadyToCollect(),
            .Title = std::move(title),
            .CollectTitle = "Collect",
            .ValueString = std::to_string(tracker.RewardValue()),
            .Bonus = tracker.Bonus(),
            .Currency = tracker.RewardCurrency()};
}

BonusCellViewObject TimerViewObject(const auto& tracker, std::string title) {
    auto record = CreateViewObject(tracker, std::move(title));
    record.Condition = BonusCellViewObject::ConditionType::Timer;
    record.ConditionEndTime = tracker.DueTime();
    return record;
}

BonusCellViewObject ProgressionViewObject(const ReachProgressionBonusTracker& tracker, std::string_view verb,
                                          std::string_view noun) {
    const int count = tracker.ItemsOverall();
    auto record = CreateViewObject(tracker, fmt::format("{}\n{} {}{}", verb, count, noun, count == 1 ? "" : "s"));
    record.ConditionTitle = fmt::format("{} more", tracker.ItemsLeft());
    return record;
}

}  // namespace

BonusCellViewObject BonusListViewModel::ViewObject(BonusItem bonus) const {
    switch (bonus) {
        case BonusItem::DailyAds: return DailyAdsViewObject();
        case BonusItem::DailyCheckIn: return DailyCheckInViewObject();
        case BonusItem::CompleteChapter: return CompleteChapterViewObject();
        case BonusItem::PurchaseOutfit: return PurchaseOutfitViewObject();
    }
    return {};
}

BonusCellViewObject BonusListViewModel::DailyAdsViewObject() const {
    const auto& tracker = bonusService.RewardedAdsTracker;
    auto record =
        TimerViewObject(tracker, fmt::format("Daily ad\n{}/{}", tracker.NumberOfAdsAvailable(), tracker.NumberOfAds()));
    record.CollectTitle = "Watch Ad";
    return record;
}

BonusCellViewObject BonusListViewModel::DailyCheckInViewObject() const {
    return TimerViewObject(bonusService.DailyCheckInTracker, "Daily\ncheck-in");
}

BonusCellViewObject BonusListViewModel::CompleteChapterViewObject() const {
    return ProgressionViewObject(bonusService.CompleteChapterTracker, "Complete", "chapter");
}

BonusCellViewObject BonusListViewModel::PurchaseOutfitViewObject() const {
    return ProgressionViewObject(bonusService.PurchaseOutfitTracker, "Purchase", "outfit");
}

}  // namespace dogear
