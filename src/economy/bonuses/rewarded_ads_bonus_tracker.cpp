/*
 * Keeps a map of the slots in use, each with the start of its video and a timer, and mirrors the
 * starts in the saved data so that waits go on between runs. Collecting shows a video, and its
 * close takes a slot; the slot's timer or a catch-up frees it and reports the bonus ready. How
 * many slots are free is judged by the dates, not by the timers.
 */
#include "economy/bonuses/rewarded_ads_bonus_tracker.h"

#include <algorithm>
#include <utility>

#include "economy/ads/mediation_service.h"
#include "platform/core/uid_helper.h"
#include "services/analytics/analytics_service.h"
#include "userdata/bonus_data.h"

namespace dogear {

RewardedAdsBonusTracker::RewardedAdsBonusTracker(
    const RewardedAdsBonusSettings& bonusSettings, const RealTimeService& realTimeService,
    GlobalRoutineHelper& routineHelper, IMediationService& mediationService, IAnalyticsService& analyticsService,
    BonusTrackerAdsData& bonusTrackerAdsData, ReadyCallback onReadyToCollect)
    : BonusTracker(bonusSettings, std::move(onReadyToCollect)),
      realTimeService(realTimeService),
      routineHelper(routineHelper),
      mediationService(mediationService),
      analyticsService(analyticsService),
      bonusTrackerAdsData(bonusTrackerAdsData) {
    Restore();
}

void RewardedAdsBonusTracker::Collect(Completion completion) {
    if (!mediationService.IsRewardedVideoAvailable()) {
        LogVideoAds(VideoAdsAnalyticsEvent::Available, AdAvailableResult::NotAvailable);
        completion(false);
        return;
    }
    LogVideoAds(VideoAdsAnalyticsEvent::Available, AdAvailableResult::Success);
    // A countdown on screen may end a moment before its slot is free, and its button must work all the same.
    if (NumberOfAdsAvailable() == 0 && !dates.empty()) MarkAvailable(EarliestSlot()->first);

    // Both callbacks hold their own copy of `completion`, because it can be called more than once.
    // A video that starts completes nothing yet; the second callback does that.
    mediationService.DisplayRewardedVideoIfPossible(
        [this, completion](RewardedAdDisplayResult result) {
            LogVideoAds(VideoAdsAnalyticsEvent::Start, RewardedAdExtensions::ToAnalytics(result));
            if (result == RewardedAdDisplayResult::Start) {
                // Remembered here and used at the close, so the interval counts from the start of
                // the video.
                videoStart = realTimeService.StampNow();
            } else {
                completion(false);
            }
        },
        [this, completion](RewardedAdResult result) {
            // A click leaves `videoStart` set for the close that follows. Any other result takes
            // the slot, whether or not it brings the reward, and empties `videoStart`, so one
            // start cannot take two slots.
            LogVideoAds(VideoAdsAnalyticsEvent::Watch, RewardedAdExtensions::ToAnalytics(result));
            // The slot is taken as the video closes, with its reward: a game that ended in between had lost the one
            // and kept the other.
            if (result != RewardedAdResult::Click && videoStart) StartTracking(*std::exchange(videoStart, {}));
            completion(result == RewardedAdResult::Reward);
        });
}

int RewardedAdsBonusTracker::NumberOfAdsAvailable() const {
    // A slot whose time is up counts as free even if its timer has not fired yet. With 3 ads
    // allowed and 2 slots still waiting, 1 is available.
    const auto taken = std::ranges::count_if(dates, [this](const auto& used) { return SecondsLeft(used.second) > 0; });
    // A saved game may hold more slots than the settings now allow.
    return std::max(NumberOfAds() - static_cast<int>(taken), 0);
}

int RewardedAdsBonusTracker::RemainingTimeInterval() const {
    return dates.empty() ? 0 : SecondsLeft(EarliestSlot()->second);
}

std::optional<double> RewardedAdsBonusTracker::DueTime() const {
    std::optional<double> first;
    for (const auto& [id, slot] : dates) {
        if (const auto due = slot.timer.DueTime(); due && (!first || *due < *first)) first = due;
    }
    return first;
}

void RewardedAdsBonusTracker::CatchUp() {
    // A copy: freeing a slot changes the map.
    for (const auto& [id, slot] : Slots(dates)) {
        if (const int seconds = SecondsLeft(slot); seconds > 0) {
            ResumeAfter(id, seconds);
        } else {
            MarkAvailable(id);
        }
    }
}

int RewardedAdsBonusTracker::SecondsLeft(const Slot& slot) const {
    return realTimeService.SecondsLeft(slot.start, bonusSettings.AdTimeIntervalSeconds());
}

// Gives the end iterator when no slot is taken, so callers must check that `dates` is not empty
// before they use it.
RewardedAdsBonusTracker::Slots::const_iterator RewardedAdsBonusTracker::EarliestSlot() const {
    return std::ranges::min_element(dates, {},
                                    [this](const auto& used) { return realTimeService.WaitStart(used.second.start); });
}

void RewardedAdsBonusTracker::Restore() {
    for (const auto& [id, saved] : bonusTrackerAdsData.Dates()) {
        const auto corrected = realTimeService.CorrectedWaitStart(saved);
        // The corrected date, if there is one, must be in place before the seconds left are worked
        // out.
        const Slot slot{.start = corrected.value_or(saved)};
        if (corrected) bonusTrackerAdsData.Remove(id);
        if (const int seconds = SecondsLeft(slot); seconds > 0) {
            dates[id] = slot;
            bonusTrackerAdsData.Add(id, slot.start);
            ResumeAfter(id, seconds);
        } else {
            // A wait that ran out between runs is dropped without a report, as its slot already
            // counts as free.
            bonusTrackerAdsData.Remove(id);
        }
    }
}

void RewardedAdsBonusTracker::StartTracking(DateTime start) {
    // With no interval there is nothing to wait for, so a video uses up no slot.
    if (bonusSettings.AdTimeIntervalSeconds() == 0) return;
    const std::string id = UidHelper::Create();
    dates[id] = {.start = start};
    bonusTrackerAdsData.Add(id, start);
    // After a 30-second video, an interval of 600 seconds has 570 left.
    ResumeAfter(id, SecondsLeft(dates[id]));
}

// The slot must already be in the map, or `at` throws. The timer's callback keeps a copy of the
// id, since the caller's string may be gone by the time it fires.
void RewardedAdsBonusTracker::ResumeAfter(const std::string& id, int seconds) {
    Utils::DueTimer& timer = dates.at(id).timer;
    timer.Stop();
    timer = Utils::DueTimer(routineHelper, seconds, [this, id] { MarkAvailable(id); });
}

void RewardedAdsBonusTracker::MarkAvailable(const std::string& id) {
    // `id` may refer to the key inside this map, as it does when `Collect` calls. Extracting keeps
    // that key alive until the function ends, where erasing would leave `id` dangling for the line
    // that removes it from the save. A slot that was freed before yields nothing and is not
    // reported twice.
    auto used = dates.extract(id);
    if (!used) return;
    bonusTrackerAdsData.Remove(id);
    used.mapped().timer.Stop();
    // Raised last, so that whoever listens already finds the slot free.
    RaiseReadyToCollect();
}

void RewardedAdsBonusTracker::LogVideoAds(VideoAdsAnalyticsEvent adsEvent, const char* result) {
    analyticsService.LogVideoAds(adsEvent, {.Result = result});
}

}  // namespace dogear
