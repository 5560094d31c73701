/*
 * Turns the state of a bonus tracker into the plain values that a cell shows. Bonuses that wait
 * for a moment get an end time to count down to, and those that wait for progress get a line with
 * the items left. Each view object is a snapshot, so it has to be asked for again once the tracker
 * changes.
 */
#include "lobby/bonus/bonus_list_view_model.h"

#include "content/words.h"
#include "economy/bonuses/bonus_service.h"

namespace dogear {

namespace {

// Fills what all the bonuses share. Condition keeps its default, Reach, and there is neither a
// condition title nor an end time until a caller adds one.
BonusCellViewObject CreateViewObject(const IBonusTracker& tracker, std::string title) {
    return {.IsActive = tracker.IsActive(),
            .IsReadyToCollect = tracker.IsReadyToCollect(),
            .Title = std::move(title),
            .CollectTitle = Words::Collect,
            .ValueString = std::to_string(tracker.RewardValue()),
            .Bonus = tracker.Bonus(),
            .Currency = tracker.RewardCurrency()};
}

// Sets the end time even for a bonus that is ready; the cell starts no countdown then.
BonusCellViewObject TimerViewObject(const auto& tracker, std::string title) {
    auto record = CreateViewObject(tracker, std::move(title));
    record.Condition = BonusCellViewObject::ConditionType::Timer;
    record.ConditionEndTime = tracker.DueTime();
    return record;
}

// Takes a function for the title because its wording needs the tracker's count: with 5 items
// overall and 2 left, the title is made from the 5 and the condition from the 2.
BonusCellViewObject ProgressionViewObject(const ReachProgressionBonusTracker& tracker,
                                          BonusListViewModel::TitleConstructor title) {
    auto record = CreateViewObject(tracker, title(tracker.ItemsOverall()));
    record.ConditionTitle = Words::MoreToGo(tracker.ItemsLeft());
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
    // A value that matches no case gives an object whose IsActive is false, and a cell configured
    // with it hides itself.
    return {};
}

BonusCellViewObject BonusListViewModel::DailyAdsViewObject() const {
    const auto& tracker = bonusService.RewardedAdsTracker;
    auto record = TimerViewObject(tracker, Words::DailyAds(tracker.NumberOfAdsAvailable(), tracker.NumberOfAds()));
    record.CollectTitle = Words::WatchAd;
    return record;
}

BonusCellViewObject BonusListViewModel::DailyCheckInViewObject() const {
    return TimerViewObject(bonusService.DailyCheckInTracker, Words::DailyCheckIn);
}

BonusCellViewObject BonusListViewModel::CompleteChapterViewObject() const {
    return ProgressionViewObject(bonusService.CompleteChapterTracker, Words::CompleteChapters);
}

BonusCellViewObject BonusListViewModel::PurchaseOutfitViewObject() const {
    return ProgressionViewObject(bonusService.PurchaseOutfitTracker, Words::PurchaseOutfits);
}

}  // namespace dogear
