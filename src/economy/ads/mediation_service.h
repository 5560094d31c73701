#pragma once

#include <functional>
#include <string>

#include "economy/ads/rewarded_ad_result.h"
#include "platform/core/routine.h"
#include "platform/device/sdks.h"
#include "services/integration_container.h"

namespace dogear {

struct SdkSettings;

class IMediationService {
public:
    using DisplayCallback = std::function<void(RewardedAdDisplayResult)>;
    using RewardCallback = std::function<void(RewardedAdResult)>;

    virtual ~IMediationService() = default;

    [[nodiscard]] virtual bool IsRewardedVideoAvailable() const = 0;
    /// A showing reports `Fail`; or `Start`, any number of `Click`s, and at last `Reward` or `Close`. With no video
    /// ready, neither callback is called.
    virtual void DisplayRewardedVideoIfPossible(DisplayCallback onDisplay, RewardCallback completion) = 0;
};

/// Keeps one rewarded video loaded, and waits longer after each load that fails.
class MediationService final : public IMediationService, public IIntegrationService {
public:
    MediationService(GlobalRoutineHelper& routineHelper, IMediationSdk& sdk, const SdkSettings& settings)
        : routineHelper(routineHelper), sdk(sdk), settings(settings) {}

    void StartService() override;
    [[nodiscard]] bool IsRewardedVideoAvailable() const override;
    void DisplayRewardedVideoIfPossible(DisplayCallback onDisplay, RewardCallback completion) override;

private:
    /// The one rewarded ad unit that it loads and shows.
    [[nodiscard]] const std::string& AdUnitId() const;
    void ServiceDidInitialize();
    void SetupRewardedAds();
    void LoadRewardedAd();
    void RetryLoad();
    void Report(RewardedAdDisplayResult result) const;
    void Report(RewardedAdResult result) const;

    GlobalRoutineHelper& routineHelper;
    IMediationSdk& sdk;
    const SdkSettings& settings;
    int retryAttempt = 0;
    bool receivedReward = false;
    DisplayCallback displayResult;
    RewardCallback rewardCompletion;
    Subscriptions subscriptions;
};

}  // namespace dogear
