#include "economy/bonuses/interval_check_in_bonus_tracker.h"

#include "platform/core/utils.h"
#include "userdata/bonus_data.h"

namespace dogear {

IntervalCheckInBonusTracker::IntervalCheckInBonusTracker(const IntervalCheckInBonusSettings& bonusSettings,
                                                         const RealTimeService& realTimeService,
                                                         GlobalRoutineHelper& routineHelper,
                                                         BonusTrackerDateData& bonusTrackerUserData,
                                                         ReadyCallback onReadyToCollect)
    : BonusTracker(bonusSettings, std::move(onReadyToCollect)),
      realTimeService(realTimeService),
      routineHelper(routineHelper),
      bonusTrackerUserData(bonusTrackerUserData) {
    if (!IsReadyToCollect()) StartTimer();
}

void IntervalCheckInBonusTracker::Collect(Completion completion) {
    bonusTrackerUserData.SetDate(realTimeService.UtcNow());
    StartTimer();
    completion(true);
}

int IntervalCheckInBonusTracker::RemainingTimeInterval() const {
    const DateTime due = bonusTrackerUserData.Date().AddSeconds(bonusSettings.timeIntervalSeconds);
    return realTimeService.UtcNow().WholeSecondsUntil(due);
}

void IntervalCheckInBonusTracker::CatchUp() {
    if (timer) ReportOrWaitOn();
}

void IntervalCheckInBonusTracker::StartTimer() {
    StopTimer();
    timer = Utils::StartTimer(routineHelper, RemainingTimeInterval(), [this] { ReportOrWaitOn(); });
}

void IntervalCheckInBonusTracker::StopTimer() {
    if (timer) timer->Stop();
    timer.reset();
}

void IntervalCheckInBonusTracker::ReportOrWaitOn() {
    // Game time may run a little ahead of the date, and whoever is told will ask at once.
    if (!IsReadyToCollect()) {
        StartTimer();
        return;
    }
    StopTimer();
    RaiseReadyToCollect();
}

}  // namespace dogear
