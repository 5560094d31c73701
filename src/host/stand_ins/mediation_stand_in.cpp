/*
 * Plays the part of an advert network: loading is a short wait, and showing puts an AdvertView in
 * the overlay and passes its callbacks on as the SDK's events.
 */
#include "host/stand_ins/mediation_stand_in.h"

#include <utility>

#include "host/stand_ins/advert_view.h"

namespace dogear {

MediationStandIn::MediationStandIn(const Scope& owner, Element& overlay) : overlay(overlay), scope(owner.MakeChild()) {}

void MediationStandIn::Initialize() {
    scope.Spawn(FinishInitializing());
}

void MediationStandIn::LoadRewardedAd(const std::string& adUnitId) {
    loadedAdUnitId = adUnitId;
    scope.Spawn(FinishLoading());
}

void MediationStandIn::ShowRewardedAd(const std::string& /*adUnitId*/) {
    // The video is used up even when showing it is set to fail, so another load is needed before
    // the next attempt.
    if (!std::exchange(isLoaded, false) || failsToShow) {
        OnDisplayFailed.Raise();
        return;
    }
    auto& advert = overlay.Add<AdvertView>();
    advert.OnClick = scope.Guard([this] { OnClicked.Raise(); });
    advert.OnWatched = scope.Guard([this] { OnRewardReceived.Raise(); });
    advert.OnClosed = scope.Guard([this] { OnHidden.Raise(); });
    OnDisplayed.Raise();
}

void MediationStandIn::SetFailsToLoad(bool value) {
    failsToLoad = value;
    if (failsToLoad && std::exchange(isLoaded, false)) OnLoadFailed.Raise();
}

Task MediationStandIn::FinishInitializing() {
    co_await scope.NextFrame();
    OnInitialized.Raise();
}

Task MediationStandIn::FinishLoading() {
    co_await scope.Delay(LoadSeconds, CancellationToken(), TimeBase::Unscaled);
    // Read after the wait, so switching failures on or off during a load still decides how that
    // load ends.
    isLoaded = !failsToLoad;
    (isLoaded ? OnLoaded : OnLoadFailed).Raise();
}

}  // namespace dogear
