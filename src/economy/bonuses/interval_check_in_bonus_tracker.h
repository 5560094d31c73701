#pragma once

#include <optional>

#include "economy/bonuses/bonus_tracker.h"
#include "platform/core/utils.h"
#include "services/real_time_service.h"

namespace dogear {

class BonusTrackerDateData;

/// Pays for coming back: it is ready again a fixed interval after each collect, whatever the calendar says.
class IntervalCheckInBonusTracker final : public BonusTracker<IntervalCheckInBonusSettings> {
public:
    IntervalCheckInBonusTracker(const IntervalCheckInBonusSettings& bonusSettings,
                                const RealTimeService& realTimeService, GlobalRoutineHelper& routineHelper,
                                BonusTrackerDateData& bonusTrackerUserData, ReadyCallback onReadyToCollect);

    [[nodiscard]] int RewardValue() const override { return bonusSettings.rewardValue; }
    [[nodiscard]] bool IsActive() const override { return true; }
    [[nodiscard]] bool IsLocked() const override { return !realTimeService.IsTimeValid(); }
    [[nodiscard]] bool IsReadyToCollect() const override { return RemainingTimeInterval() == 0; }
    /// Always succeeds: it is for the caller to offer the bonus only when it is ready.
    void Collect(Completion completion) override;

    /// Whole seconds until it is ready.
    [[nodiscard]] int RemainingTimeInterval() const;
    /// When its timer ends, in game time, while it runs: what a countdown on screen counts to.
    [[nodiscard]] std::optional<double> DueTime() const { return timer.DueTime(); }

    /// Sets a running timer anew by the date, or ends it if its time has passed.
    void CatchUp();

private:
    void StartTimer();
    void StopTimer();
    void ReportOrWaitOn();

    const RealTimeService& realTimeService;
    GlobalRoutineHelper& routineHelper;
    BonusTrackerDateData& bonusTrackerUserData;
    Utils::DueTimer timer;  ///< Stopped once the bonus has been reported ready.
};

}  // namespace dogear
