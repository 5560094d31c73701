#pragma once

#include "platform/core/scope.h"
#include "platform/device/sdks.h"

namespace dogear {

class Element;

/// Serves our own advert as its rewarded video, and contacts nobody.
class MediationStandIn final : public IMediationSdk {
public:
    static constexpr double LoadSeconds = 0.5;

    /// The advert is shown in `overlay`.
    MediationStandIn(const Scope& owner, Element& overlay);

    void SetSdkKey(const std::string& /*sdkKey*/) override {}
    void Initialize() override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    [[nodiscard]] bool IsRewardedAdReady(const std::string& /*adUnitId*/) const override { return isLoaded; }
    void ShowRewardedAd(const std::string& adUnitId) override;

    /// Switching it on also takes away a video that is loaded, and reports that as a failed load.
    void SetFailsToLoad(bool value);
    void SetFailsToShow(bool value) { failsToShow = value; }

private:
    Task FinishInitializing();
    Task FinishLoading();

    Element& overlay;
    bool isLoaded = false;
    bool failsToLoad = false;
    bool failsToShow = false;
    Scope scope;
};

}  // namespace dogear
