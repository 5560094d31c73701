/*
 * Takes a rewarded video from loading to showing and back to loading. Once the SDK reports that it
 * is initialised, the ad events are hooked up and the first video is asked for. A showing stores
 * its two callbacks, the events report to them, and its end or failure loads the next video.
 */
#include "economy/ads/mediation_service.h"

#include <algorithm>
#include <utility>

#include "content/settings/settings.h"
#include "platform/core/utils.h"

namespace dogear {
namespace {

constexpr int MaxRetryExponent = 6;

}  // namespace

void MediationService::StartService() {
    // Subscribed before `Initialize`, so that the event can't fire unheard.
    subscriptions += sdk.OnInitialized.Subscribe([this] { ServiceDidInitialize(); });
    sdk.SetSdkKey(settings.sdkKey);
    sdk.Initialize();
}

bool MediationService::IsRewardedVideoAvailable() const {
    return sdk.IsRewardedAdReady(AdUnitId());
}

void MediationService::DisplayRewardedVideoIfPossible(DisplayCallback onDisplay, RewardCallback completion) {
    if (!IsRewardedVideoAvailable()) return;
    displayResult = std::move(onDisplay);
    rewardCompletion = std::move(completion);
    // Without this, the reward of an earlier showing would count for a video that is closed early.
    receivedReward = false;
    sdk.ShowRewardedAd(AdUnitId());
}

const std::string& MediationService::AdUnitId() const {
    return settings.adUnitId;
}

void MediationService::ServiceDidInitialize() {
    SetupRewardedAds();
    LoadRewardedAd();
}

void MediationService::SetupRewardedAds() {
    subscriptions += sdk.OnLoaded.Subscribe([this] { retryAttempt = 0; });
    subscriptions += sdk.OnLoadFailed.Subscribe([this] { RetryLoad(); });
    subscriptions += sdk.OnDisplayed.Subscribe([this] { Report(RewardedAdDisplayResult::Start); });
    subscriptions += sdk.OnClicked.Subscribe([this] { Report(RewardedAdResult::Click); });
    subscriptions += sdk.OnHidden.Subscribe([this] {
        // The reward is only noted when it comes and is reported here, so it has to arrive before
        // the video is hidden.
        Report(receivedReward ? RewardedAdResult::Reward : RewardedAdResult::Close);
        LoadRewardedAd();
    });
    subscriptions += sdk.OnDisplayFailed.Subscribe([this] {
        Report(RewardedAdDisplayResult::Fail);
        LoadRewardedAd();
    });
    subscriptions += sdk.OnRewardReceived.Subscribe([this] { receivedReward = true; });
}

void MediationService::LoadRewardedAd() {
    sdk.LoadRewardedAd(AdUnitId());
}

void MediationService::RetryLoad() {
    ++retryAttempt;
    // The count has already gone up, so the waits run 2, 4, 8, 16, 32, 64 and then stay at 64,
    // until a load succeeds and sets the count back to 0.
    Utils::StartTimer(routineHelper, 1 << std::min(retryAttempt, MaxRetryExponent), [this] { LoadRewardedAd(); });
}

void MediationService::Report(RewardedAdDisplayResult result) const {
    if (displayResult) displayResult(result);
}

void MediationService::Report(RewardedAdResult result) const {
    if (rewardCompletion) rewardCompletion(result);
}

}  // namespace dogear
