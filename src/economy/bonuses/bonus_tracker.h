#pragma once

#include <functional>
#include <utility>

#include "content/settings/bonus_settings.h"

namespace dogear {

/// Knows when one bonus can be collected and what it pays. The paying is left to `BonusService`.
class IBonusTracker {
public:
    using ReadyCallback = std::function<void(BonusItem)>;
    using Completion = std::function<void(bool isSuccess)>;

    virtual ~IBonusTracker() = default;

    [[nodiscard]] virtual BonusItem Bonus() const = 0;
    [[nodiscard]] virtual CurrencyType RewardCurrency() const = 0;
    /// What the next collect pays.
    [[nodiscard]] virtual int RewardValue() const = 0;
    /// Whether the bonus is offered at all.
    [[nodiscard]] virtual bool IsActive() const = 0;
    /// It depends on the time, and no network time is known. That keeps nobody from collecting it.
    [[nodiscard]] virtual bool IsLocked() const = 0;
    [[nodiscard]] virtual bool IsReadyToCollect() const = 0;
    virtual void Collect(Completion completion) = 0;
};

/// What all trackers have in common: their settings, and whom to tell when they become collectable.
template <class BonusSettings>
class BonusTracker : public IBonusTracker {
public:
    BonusTracker(const BonusTracker&) = delete;
    BonusTracker& operator=(const BonusTracker&) = delete;

    [[nodiscard]] BonusItem Bonus() const final { return bonusSettings.bonusItem; }
    [[nodiscard]] CurrencyType RewardCurrency() const final { return bonusSettings.rewardCurrency; }

protected:
    BonusTracker(const BonusSettings& bonusSettings, ReadyCallback onReadyToCollect)
        : bonusSettings(bonusSettings), onReadyToCollect(std::move(onReadyToCollect)) {}

    void RaiseReadyToCollect() const { onReadyToCollect(Bonus()); }

    const BonusSettings& bonusSettings;

private:
    ReadyCallback onReadyToCollect;
};

}  // namespace dogear
