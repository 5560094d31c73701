#include "economy/bonuses/bonus_service.h"

#include <stdexcept>

#include "economy/bonus_currency_info.h"
#include "services/analytics/analytics_service.h"
#include "userdata/user_data_service.h"

namespace dogear {
namespace {

BonusData& Saved(UserDataService& userDataService) {
    return userDataService.GetUserData().GetBonusData();
}

}  // namespace

BonusService::BonusService(const BonusSettingsContainer& settings, const GalleryContentData& galleryContentData,
                           UserDataService& userDataService, const RealTimeService& realTimeService,
                           GlobalRoutineHelper& routineHelper, IMediationService& mediationService,
                           IAnalyticsService& analyticsService, Event<bool>& focusChanged)
    : RewardedAdsTracker(settings.rewardedAds, realTimeService, routineHelper, mediationService, analyticsService,
                         Saved(userDataService).AdsData(), OnTrackerReadyToCollect()),
      DailyCheckInTracker(settings.dailyCheckIn, realTimeService, routineHelper,
                          Saved(userDataService).DailyCheckInData(), OnTrackerReadyToCollect()),
      CompleteChapterTracker(settings.completeChapter, Saved(userDataService).CompleteChapterData(),
                             OnTrackerReadyToCollect()),
      PurchaseOutfitTracker(settings.purchaseOutfit, Saved(userDataService).PurchaseOutfitData(),
                            OnTrackerReadyToCollect()),
      galleryContentData(galleryContentData),
      userDataService(userDataService),
      analyticsService(analyticsService) {
    // The timers run on game time, which misses what passes in the background.
    focusSubscription = focusChanged.Subscribe([this](bool hasFocus) {
        if (!hasFocus) return;
        RewardedAdsTracker.CatchUp();
        DailyCheckInTracker.CatchUp();
    });
}

void BonusService::Collect(BonusItem bonusItem, IBonusTracker::Completion completion) {
    IBonusTracker& tracker = Tracker(bonusItem);
    // Read first: collecting moves a progression on to its next stage.
    const int amount = tracker.RewardValue();
    tracker.Collect([this, &tracker, amount, completion = std::move(completion)](bool isSuccess) {
        if (isSuccess) Pay(tracker.Bonus(), tracker.RewardCurrency(), amount);
        if (OnDisplayBadgeChanged) OnDisplayBadgeChanged();
        if (completion) completion(isSuccess);
    });
}

bool BonusService::NeedsToDisplayBadge() const {
    return RewardedAdsTracker.IsReadyToCollect() || DailyCheckInTracker.IsReadyToCollect() ||
           CompleteChapterTracker.IsReadyToCollect() || PurchaseOutfitTracker.IsReadyToCollect();
}

IBonusTracker& BonusService::Tracker(BonusItem bonusItem) {
    switch (bonusItem) {
        case BonusItem::DailyAds: return RewardedAdsTracker;
        case BonusItem::DailyCheckIn: return DailyCheckInTracker;
        case BonusItem::CompleteChapter: return CompleteChapterTracker;
        case BonusItem::PurchaseOutfit: return PurchaseOutfitTracker;
    }
    throw std::invalid_argument("BonusService, Tracker: There is no such bonus");
}

IBonusTracker::ReadyCallback BonusService::OnTrackerReadyToCollect() {
    return [this](BonusItem bonusItem) {
        if (OnDisplayBadgeChanged) OnDisplayBadgeChanged();
        OnReadyToCollect.Raise(bonusItem);
    };
}

void BonusService::Pay(BonusItem bonusItem, CurrencyType currency, int amount) {
    UserData& userData = userDataService.GetUserData();
    const CurrencyInfo info =
        BonusCurrencyInfo(BonusItemExtensions::AnalyticsItemId(bonusItem), amount, userData, galleryContentData);
    if (currency == CurrencyType::Key) {
        userData.GetWalledData().AddKeyCurrency(amount);
        analyticsService.LogKeyCurrency(info);
    } else {
        userData.GetWalledData().AddHardCurrency(amount);
        analyticsService.LogHardCurrency(info);
    }
}

}  // namespace dogear
