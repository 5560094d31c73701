/*
 * Stops the story for a popup and goes on when the player answers it. The continue button is
 * switched off while a popup is up and back on when it is done. Reward and rating popups are never
 * recorded as the current view, so their states hide them on exit; the adult content warning and
 * the name entry are recorded and stay for the next state to hide. Reward and rating may also end
 * at once, without showing anything.
 */
#include "engine/states/prompt_states.h"

#include "services/analytics/analytics_service.h"
#include "services/rate_us_service.h"
#include "userdata/player_data_service.h"

namespace dogear {

Task RewardState::OnEnter(CancellationToken ct) {
    views.GetGameView().SetActiveContinueButton(false);
    co_await State::OnEnter(ct);

    // A finished story resumes on its last node, and its closing reward has been paid already. Any other reward is
    // paid once in the story, though the chapter or the book is played again.
    if (Progress().GetCurrentChapterRead() || Progress().IsRewardPaid(RewardId())) {
        // OnExit still follows and turns the continue button back on.
        OnReadyExitInvoke();
        co_return;
    }

    co_await ClearCurrentView(ct);
    RewardView& popup = views.GetRewardView();
    popup.Setup(node.Diamonds(), node.Keys());
    acceptSubscription = popup.OnAcceptButtonClicked.Subscribe([this] { RewardView_OnAcceptButtonClicked(); });
    // Not waited for: entering is over while the popup is still coming in, and the accept handler
    // ends the state.
    popup.ShowNotAwaitable(ct);
}

Task RewardState::OnExit(CancellationToken ct) {
    co_await State::OnExit(ct);
    co_await views.GetRewardView().Hide(ct);
    views.GetGameView().SetActiveContinueButton(true);
}

void RewardState::RewardView_OnAcceptButtonClicked() {
    // The popup stays up until OnExit hides it, so this goes first to keep a second click from
    // paying again.
    acceptSubscription.Reset();
    AddReward();
    // Records the same id that OnEnter tests, so playing this node again skips the popup.
    Progress().AddPaidReward(RewardId());
    SaveNextNodeAsPlace();
    LogAnalyticsIfNeeded(CurrencyType::Key, node.Keys());
    LogAnalyticsIfNeeded(CurrencyType::Hard, node.Diamonds());
    OnReadyExitInvoke();
}

void RewardState::AddReward() {
    WalletData& wallet = userDataService.GetUserData().GetWalledData();
    wallet.AddKeyCurrency(node.Keys());
    wallet.AddHardCurrency(node.Diamonds());
}

std::string RewardState::RewardId() const {
    const StoryProgressData& progress = Progress();
    // Takes in chapter, scene and node, not the node alone.
    return StoryProgressData::RewardId(progress.GetChapterId(), progress.GetSceneId(), node.Id());
}

void RewardState::LogAnalyticsIfNeeded(CurrencyType currency, int value) {
    // A reward of 3 keys and 0 diamonds gives one entry, for the keys.
    if (value <= 0) return;
    analyticsService.LogCurrency(currency,
                                 {.Category = CategoryName::Reward, .ItemId = "chapter_read", .Value = value});
}

Task RateUsState::OnEnter(CancellationToken ct) {
    // Asked before the button and panel are switched off, so a skipped prompt leaves them alone.
    if (!rateUsService.ShouldShow()) {
        OnReadyExitInvoke();
        co_return;
    }

    views.GetGameView().SetActiveContinueButton(false);
    views.GetGameView().SetPanelEnabled(false);
    co_await State::OnEnter(ct);
    co_await ClearCurrentView(ct);

    RateUsView& popup = views.GetRateUsView();
    subscriptions += popup.OnRateButtonClicked.Subscribe([this](int stars) { OnRateButtonClicked(stars); });
    subscriptions += popup.OnCloseButtonClicked.Subscribe([this] { OnCloseButtonClicked(); });
    popup.ShowNotAwaitable(ct);
}

Task RateUsState::OnExit(CancellationToken ct) {
    // Dropped before the first wait, so the buttons do nothing while the popup is being hidden.
    subscriptions.Reset();
    co_await State::OnExit(ct);
    co_await views.GetRateUsView().Hide(ct);
    views.GetGameView().SetActiveContinueButton(true);
    views.GetGameView().SetPanelEnabled(true);
}

void RateUsState::OnRateButtonClicked(int starsNumber) {
    rateUsService.Rate(starsNumber);
    LogRateUs(RateUsReason::ChapterRead, starsNumber);
    OnReadyExitInvoke();
}

void RateUsState::OnCloseButtonClicked() {
    rateUsService.PopupClosed();
    // Closing without a rating is reported as 0 stars.
    LogRateUs(RateUsReason::ChapterRead, 0);
    OnReadyExitInvoke();
}

void RateUsState::LogRateUs(const std::string& reason, int starsNumber) {
    analyticsService.LogRateUs({.ShowReason = reason, .RateResult = starsNumber});
}

Task WarningAdultContentState::OnEnter(CancellationToken ct) {
    views.GetGameView().SetActiveContinueButton(false);
    co_await State::OnEnter(ct);
    co_await HideView(views.CurrentView(), ct);

    WarningAdultContentView& popup = views.GetWarningAdultContentView();
    views.SetCurrentView(&popup);
    applySubscription = popup.OnApplyButtonClicked.Subscribe([this] { View_OnApplyButtonClicked(); });
    co_await popup.Show(ct);
    // The level starts once the popup is fully shown, so its animation comes before the start.
    StartLevel();
}

Task WarningAdultContentState::OnExit(CancellationToken ct) {
    views.GetGameView().SetActiveContinueButton(true);
    applySubscription.Reset();
    co_await LevelState::OnExit(ct);
}

Task EnterNameState::OnEnter(CancellationToken ct) {
    views.GetGameView().SetActiveContinueButton(false);
    co_await State::OnEnter(ct);
    co_await HideView(views.CurrentView(), ct);

    EnterNameView& popup = views.GetEnterNameView();
    views.SetCurrentView(&popup);
    // Filled in before the popup shows, so the player sees the default name from the start.
    popup.SetName(node.DefaultName());
    confirmSubscription = popup.OnConfirmButtonClicked.Subscribe(
        [this](const std::string& name) { EnterNameView_OnConfirmButtonClicked(name); });
    co_await popup.Show(ct);
    StartLevel();
}

void EnterNameState::EnterNameView_OnConfirmButtonClicked(const std::string& name) {
    // One confirmation is enough; a further click must not end the state twice.
    confirmSubscription.Reset();
    GameProgress().SetPlayerName(name);
    // Has to follow SetPlayerName, so that the update works from the new name.
    playerDataService.UpdateData();
    views.GetGameView().SetActiveContinueButton(true);
    OnReadyExitInvoke();
}

}  // namespace dogear
