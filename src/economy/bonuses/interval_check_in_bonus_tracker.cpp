/*
 * Measures the wait from a saved date, so it goes on between runs, and uses a game-time timer only
 * to learn when to look at that date again. Collecting stamps the date and starts the timer; when
 * it ends, the date decides between reporting the bonus and waiting on.
 */
#include "economy/bonuses/interval_check_in_bonus_tracker.h"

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
    // A bonus that is ready already gets no timer, and so no report.
    if (!IsReadyToCollect()) StartTimer();
}

void IntervalCheckInBonusTracker::Collect(Completion completion) {
    bonusTrackerUserData.SetDate(realTimeService.StampNow());
    StartTimer();
    completion(true);
}

int IntervalCheckInBonusTracker::RemainingTimeInterval() const {
    return realTimeService.SecondsLeft(bonusTrackerUserData.Date(), bonusSettings.TimeIntervalSeconds());
}

void IntervalCheckInBonusTracker::CatchUp() {
    // No due time means that the bonus was reported or never waited for, and it must not be
    // reported again.
    if (timer.DueTime()) ReportOrWaitOn();
}

void IntervalCheckInBonusTracker::StartTimer() {
    StopTimer();
    // The date is corrected first because the timer's length is worked out from it.
    if (const auto corrected = realTimeService.CorrectedWaitStart(bonusTrackerUserData.Date())) {
        bonusTrackerUserData.SetDate(*corrected);
    }
    timer = Utils::DueTimer(routineHelper, RemainingTimeInterval(), [this] { ReportOrWaitOn(); });
}

void IntervalCheckInBonusTracker::StopTimer() {
    timer.Stop();
}

void IntervalCheckInBonusTracker::ReportOrWaitOn() {
    // Game time may run a little ahead of the date, and whoever is told will ask at once.
    if (!IsReadyToCollect()) {
        // If the date still leaves 2 seconds, a new timer runs for those 2.
        StartTimer();
        return;
    }
    StopTimer();
    RaiseReadyToCollect();
}

}  // namespace dogear
