#pragma once

#include "economy/bonuses/bonus_tracker.h"

namespace dogear {

class BonusTrackerCounterData;

/// Pays for doing something often enough, in stages. After the last stage it is no longer offered.
class ReachProgressionBonusTracker final : public BonusTracker<ReachProgressionBonusSettings> {
public:
    ReachProgressionBonusTracker(const ReachProgressionBonusSettings& bonusSettings,
                                 BonusTrackerCounterData& bonusTrackerUserData, ReadyCallback onReadyToCollect);

    [[nodiscard]] int RewardValue() const override;
    [[nodiscard]] bool IsActive() const override;
    [[nodiscard]] bool IsLocked() const override { return false; }
    [[nodiscard]] bool IsReadyToCollect() const override { return IsActive() && ItemsLeft() == 0; }
    void Collect(Completion completion) override;

    /// The count of actions, all told, that ends the present stage.
    [[nodiscard]] int ItemsOverall() const;
    /// The actions still needed for it.
    [[nodiscard]] int ItemsLeft() const;

    /// Counts one action, unless a stage is waiting to be collected.
    void TrackProgress();

private:
    /// Writes the stage and its count down, and saves them.
    void Store();

    BonusTrackerCounterData& bonusTrackerUserData;
    int currentProgressionIndex;
    /// The actions counted in the present stage.
    int progressionCounter;
};

}  // namespace dogear
