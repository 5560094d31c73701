#include "economy/bonuses/reach_progression_bonus_tracker.h"

#include <algorithm>

#include "userdata/bonus_data.h"

namespace dogear {
namespace {

int EntryOrZero(const std::vector<int>& entries, int index) {
    return index >= 0 && index < std::ssize(entries) ? entries[static_cast<size_t>(index)] : 0;
}

}  // namespace

int ReachProgressionBonusTracker::RewardValue() const {
    return EntryOrZero(bonusSettings.BonusRewardValues(), CurrentProgressionIndex());
}

bool ReachProgressionBonusTracker::IsActive() const {
    return CurrentProgressionIndex() < std::ssize(bonusSettings.ReachProgression());
}

void ReachProgressionBonusTracker::Collect(Completion completion) {
    const bool isReady = IsReadyToCollect();
    if (isReady) bonusTrackerUserData.SetProgression(CurrentProgressionIndex() + 1, 0);
    completion(isReady);
}

int ReachProgressionBonusTracker::ItemsOverall() const {
    return EntryOrZero(bonusSettings.ReachProgression(), CurrentProgressionIndex());
}

int ReachProgressionBonusTracker::ItemsLeft() const {
    if (!IsActive()) return 0;
    const int required = ItemsOverall() - EntryOrZero(bonusSettings.ReachProgression(), CurrentProgressionIndex() - 1);
    // A saved game may have counted more than the settings now ask for.
    return required - std::min(ProgressionCounter(), required);
}

void ReachProgressionBonusTracker::TrackProgress() {
    if (ItemsLeft() == 0) return;
    bonusTrackerUserData.SetProgression(CurrentProgressionIndex(), ProgressionCounter() + 1);
    if (IsReadyToCollect()) RaiseReadyToCollect();
}

int ReachProgressionBonusTracker::CurrentProgressionIndex() const {
    return std::max(bonusTrackerUserData.ProgressionIndex(), 0);
}

int ReachProgressionBonusTracker::ProgressionCounter() const {
    return std::max(bonusTrackerUserData.NumberOfTrackingActions(), 0);
}

}  // namespace dogear
