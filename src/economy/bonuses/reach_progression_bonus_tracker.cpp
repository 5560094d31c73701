/*
 * Walks through a list of rising totals, one stage at a time, counting actions from zero within
 * each stage. Once the count covers the step from the previous total to the present one, counting
 * stops until the reward is collected, which opens the next stage. Both numbers are saved after
 * each change.
 */
#include "economy/bonuses/reach_progression_bonus_tracker.h"

#include <algorithm>

#include "userdata/bonus_data.h"

namespace dogear {
namespace {

// Zero outside the list lets the first stage ask for the total before it, at index -1, and lets a
// finished progression ask for a reward or total past the end.
int EntryOrZero(const std::vector<int>& entries, int index) {
    return index >= 0 && index < std::ssize(entries) ? entries[static_cast<size_t>(index)] : 0;
}

}  // namespace

ReachProgressionBonusTracker::ReachProgressionBonusTracker(const ReachProgressionBonusSettings& bonusSettings,
                                                           BonusTrackerCounterData& bonusTrackerUserData,
                                                           ReadyCallback onReadyToCollect)
    : BonusTracker(bonusSettings, std::move(onReadyToCollect)),
      bonusTrackerUserData(bonusTrackerUserData),
      currentProgressionIndex(std::max(bonusTrackerUserData.ProgressionIndex(), 0)),
      progressionCounter(std::max(bonusTrackerUserData.NumberOfTrackingActions(), 0)) {}

int ReachProgressionBonusTracker::RewardValue() const {
    return EntryOrZero(bonusSettings.BonusRewardValues(), currentProgressionIndex);
}

bool ReachProgressionBonusTracker::IsActive() const {
    return currentProgressionIndex < std::ssize(bonusSettings.ReachProgression());
}

void ReachProgressionBonusTracker::Collect(Completion completion) {
    const bool isReady = IsReadyToCollect();
    // When it is not ready, nothing changes and the caller is told false.
    if (isReady) {
        ++currentProgressionIndex;
        progressionCounter = 0;
        Store();
    }
    completion(isReady);
}

int ReachProgressionBonusTracker::ItemsOverall() const {
    return EntryOrZero(bonusSettings.ReachProgression(), currentProgressionIndex);
}

int ReachProgressionBonusTracker::ItemsLeft() const {
    if (!IsActive()) return 0;
    // Totals of 3 and 8 make the first stage 3 actions long and the second 8 - 3 = 5. With 2
    // counted in the second stage, 3 are left.
    const int required = ItemsOverall() - EntryOrZero(bonusSettings.ReachProgression(), currentProgressionIndex - 1);
    // A saved game may have counted more than the settings now ask for.
    return required - std::min(progressionCounter, required);
}

void ReachProgressionBonusTracker::TrackProgress() {
    // Also true after the last stage, so a finished progression counts nothing more.
    if (ItemsLeft() == 0) return;
    ++progressionCounter;
    Store();
    if (IsReadyToCollect()) RaiseReadyToCollect();
}

void ReachProgressionBonusTracker::Store() {
    bonusTrackerUserData.SetProgression(currentProgressionIndex, progressionCounter);
}

}  // namespace dogear
