#pragma once

#include <map>
#include <optional>
#include <string>

#include "economy/bonuses/bonus_tracker.h"
#include "platform/core/utils.h"
#include "services/analytics/analytics_vocabulary.h"
#include "services/real_time_service.h"

namespace dogear {

class BonusTrackerAdsData;
class IAnalyticsService;
class IMediationService;

/// Pays for watching a video. Each video that is watched takes one of a few slots from its start, which is free again
/// after an interval.
class RewardedAdsBonusTracker final : public BonusTracker<RewardedAdsBonusSettings> {
public:
    RewardedAdsBonusTracker(const RewardedAdsBonusSettings& bonusSettings, const RealTimeService& realTimeService,
                            GlobalRoutineHelper& routineHelper, IMediationService& mediationService,
                            IAnalyticsService& analyticsService, BonusTrackerAdsData& bonusTrackerAdsData,
                            ReadyCallback onReadyToCollect);

    [[nodiscard]] int RewardValue() const override { return bonusSettings.rewardValue; }
    [[nodiscard]] bool IsActive() const override { return true; }
    [[nodiscard]] bool IsLocked() const override { return !realTimeService.IsTimeValid(); }
    [[nodiscard]] bool IsReadyToCollect() const override { return NumberOfAdsAvailable() > 0; }
    /// Each tap on the video completes with false, and the close then completes once more.
    void Collect(Completion completion) override;

    [[nodiscard]] int NumberOfAds() const { return bonusSettings.numberOfAds; }
    /// The free slots.
    [[nodiscard]] int NumberOfAdsAvailable() const;
    /// Whole seconds until the next slot is free; 0 when none is taken.
    [[nodiscard]] int RemainingTimeInterval() const;
    /// When the first of the slots' timers ends, in game time: what a countdown on screen counts to.
    [[nodiscard]] std::optional<double> DueTime() const;

    /// Sets the timers anew by the date, and frees the slots whose time has passed.
    void CatchUp();

private:
    struct Slot {
        DateTime start;
        Utils::DueTimer timer;
    };
    using Slots = std::map<std::string, Slot>;

    [[nodiscard]] int SecondsLeft(const Slot& slot) const;
    [[nodiscard]] Slots::const_iterator EarliestSlot() const;
    void Restore();
    /// Takes a slot for a video that started then.
    void StartTracking(DateTime start);
    void ResumeAfter(const std::string& id, int seconds);
    void MarkAvailable(const std::string& id);
    void LogVideoAds(VideoAdsAnalyticsEvent adsEvent, const char* result);

    const RealTimeService& realTimeService;
    GlobalRoutineHelper& routineHelper;
    IMediationService& mediationService;
    IAnalyticsService& analyticsService;
    BonusTrackerAdsData& bonusTrackerAdsData;
    Slots dates;                         ///< The slots that are taken, by their ids.
    std::optional<DateTime> videoStart;  ///< Of the video on screen, whose slot is taken when it closes.
};

}  // namespace dogear
