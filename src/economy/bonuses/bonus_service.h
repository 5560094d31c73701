#pragma once

#include <functional>

#include "economy/bonuses/interval_check_in_bonus_tracker.h"
#include "economy/bonuses/reach_progression_bonus_tracker.h"
#include "economy/bonuses/rewarded_ads_bonus_tracker.h"

namespace dogear {

class GalleryContentData;
class UserDataService;

/// Owns the four bonuses, pays out what is collected, and tells the lobby when one becomes collectable.
class BonusService {
public:
    /// Reads the user data, so it can be made only once that is loaded.
    BonusService(const BonusSettingsContainer& settings, const GalleryContentData& galleryContentData,
                 UserDataService& userDataService, const RealTimeService& realTimeService,
                 GlobalRoutineHelper& routineHelper, IMediationService& mediationService,
                 IAnalyticsService& analyticsService, Event<bool>& focusChanged);

    /// The reward is in the wallet before `completion` is called. For a video that happens later, perhaps when the
    /// caller is gone, so guard it; and it happens once more, with false, for each tap on the video.
    void Collect(BonusItem bonusItem, IBonusTracker::Completion completion);
    /// Whether any bonus is ready to collect.
    [[nodiscard]] bool NeedsToDisplayBadge() const;

    RewardedAdsBonusTracker RewardedAdsTracker;
    IntervalCheckInBonusTracker DailyCheckInTracker;
    ReachProgressionBonusTracker CompleteChapterTracker;
    ReachProgressionBonusTracker PurchaseOutfitTracker;

    /// `NeedsToDisplayBadge` may have changed. This service outlives every scene, so guard what you assign.
    std::function<void()> OnDisplayBadgeChanged;
    Event<BonusItem> OnReadyToCollect;

private:
    [[nodiscard]] IBonusTracker& Tracker(BonusItem bonusItem);
    void OnTrackerReadyToCollect(BonusItem bonusItem);
    void Pay(const IBonusTracker& tracker, int amount);
    void LogAnalytics(const IBonusTracker& tracker, int amount);

    const GalleryContentData& galleryContentData;
    UserDataService& userDataService;
    IAnalyticsService& analyticsService;
    Subscription focusSubscription;
};

}  // namespace dogear
