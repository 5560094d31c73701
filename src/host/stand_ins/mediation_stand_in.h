#pragma once

#include <string>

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

    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void Initialize() override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    [[nodiscard]] bool IsRewardedAdReady(const std::string& /*adUnitId*/) const override { return isLoaded; }
    void ShowRewardedAd(const std::string& adUnitId) override;

    /// Switching it on also takes away a video that is loaded, and reports that as a failed load.
    void SetFailsToLoad(bool value);
    void SetFailsToShow(bool value) { failsToShow = value; }

    /// What it was given, which a real SDK would send with its requests.
    [[nodiscard]] const std::string& SdkKey() const { return sdkKey; }
    [[nodiscard]] const std::string& LoadedAdUnitId() const { return loadedAdUnitId; }

private:
    Task FinishInitializing();
    Task FinishLoading();

    Element& overlay;
    std::string sdkKey;
    std::string loadedAdUnitId;
    bool isLoaded = false;
    bool failsToLoad = false;
    bool failsToShow = false;
    Scope scope;
};

}  // namespace dogear
