/*
 * Holds the trackers together: collecting goes to the tracker of the chosen bonus, and what it
 * reports as earned is added to the wallet and then logged. Trackers report readiness through one
 * shared callback, which refreshes the badge and raises the event. The trackers write their own
 * state into the saved bonus data, while money passes through this class alone.
 */
#include "economy/bonuses/bonus_service.h"

#include <stdexcept>

#include "economy/bonus_currency_info.h"
#include "services/analytics/analytics_service.h"
#include "userdata/user_data_service.h"

namespace dogear {
namespace {

// The trackers keep references to parts of this data, so the user data must stay the same object
// for as long as the service lives.
BonusData& Saved(UserDataService& userDataService) {
    return userDataService.GetUserData().GetBonusData();
}

}  // namespace

BonusService::BonusService(const BonusSettingsContainer& settings, const GalleryContentData& galleryContentData,
                           UserDataService& userDataService, const RealTimeService& realTimeService,
                           GlobalRoutineHelper& routineHelper, IMediationService& mediationService,
                           IAnalyticsService& analyticsService, Event<bool>& focusChanged)
    : RewardedAdsTracker(settings.RewardedAds(), realTimeService, routineHelper, mediationService, analyticsService,
                         Saved(userDataService).AdsData(),
                         std::bind_front(&BonusService::OnTrackerReadyToCollect, this)),
      DailyCheckInTracker(settings.DailyCheckIn(), realTimeService, routineHelper,
                          Saved(userDataService).DailyCheckInData(),
                          std::bind_front(&BonusService::OnTrackerReadyToCollect, this)),
      CompleteChapterTracker(settings.CompleteChapter(), Saved(userDataService).CompleteChapterData(),
                             std::bind_front(&BonusService::OnTrackerReadyToCollect, this)),
      PurchaseOutfitTracker(settings.PurchaseOutfit(), Saved(userDataService).PurchaseOutfitData(),
                            std::bind_front(&BonusService::OnTrackerReadyToCollect, this)),
      galleryContentData(galleryContentData),
      userDataService(userDataService),
      analyticsService(analyticsService) {
    // The timers run on game time, which misses what passes in the background.
    focusSubscription = focusChanged.Subscribe([this](bool hasFocus) {
        // Only these two wait on time; the other trackers count actions and have nothing to catch
        // up on.
        if (!hasFocus) return;
        RewardedAdsTracker.CatchUp();
        DailyCheckInTracker.CatchUp();
    });
}

void BonusService::Collect(BonusItem bonusItem, IBonusTracker::Completion completion) {
    IBonusTracker& tracker = Tracker(bonusItem);
    // Read first: collecting moves a progression on to its next stage.
    const int amount = tracker.RewardValue();
    // The tracker updates its state before it calls back, so a badge handler that asks
    // `NeedsToDisplayBadge` gets the answer as it stands after the collect. With stage rewards of
    // 10 and 20, `amount` stays 10 here although `RewardValue` already gives 20. A video can run
    // this callback several times, so `completion` is not moved out of it.
    tracker.Collect([this, &tracker, amount, completion = std::move(completion)](bool isSuccess) {
        if (isSuccess) Pay(tracker, amount);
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

// Trackers call this when a bonus becomes ready while the game runs. One that is ready from
// construction is not reported, so whoever shows the badge must also ask `NeedsToDisplayBadge` at
// the start.
void BonusService::OnTrackerReadyToCollect(BonusItem bonusItem) {
    if (OnDisplayBadgeChanged) OnDisplayBadgeChanged();
    OnReadyToCollect.Raise(bonusItem);
}

void BonusService::Pay(const IBonusTracker& tracker, int amount) {
    WalletData& wallet = userDataService.GetUserData().GetWalledData();
    // Whatever is not a key is paid as hard currency.
    if (tracker.RewardCurrency() == CurrencyType::Key) {
        wallet.AddKeyCurrency(amount);
    } else {
        wallet.AddHardCurrency(amount);
    }
    LogAnalytics(tracker, amount);
}

// Takes the amount as an argument, since the tracker may already be quoting its next stage.
void BonusService::LogAnalytics(const IBonusTracker& tracker, int amount) {
    const std::string_view itemId = BonusItemExtensions::AnalyticsItemId(tracker.Bonus());
    analyticsService.LogCurrency(tracker.RewardCurrency(),
                                 BonusCurrencyInfo(itemId, amount, userDataService.GetUserData(), galleryContentData));
}

}  // namespace dogear
