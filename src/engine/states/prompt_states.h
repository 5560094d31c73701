#pragma once

#include "content/currency_type.h"
#include "content/graph/prompt_nodes.h"
#include "content/graph/view_nodes.h"
#include "engine/states/level_state.h"

namespace dogear {

class IRateUsService;
class PlayerDataService;

/// Offers diamonds and keys, and pays them when the player accepts.
class RewardState final : public State<RewardNode> {
public:
    using State::State;
    Task OnEnter(CancellationToken ct) override;
    Task OnExit(CancellationToken ct) override;

private:
    void RewardView_OnAcceptButtonClicked();
    void AddReward();
    /// What the story's record knows it by when it has been paid.
    [[nodiscard]] std::string RewardId() const;
    void LogAnalyticsIfNeeded(CurrencyType currency, int value);

    Subscription acceptSubscription;
};

/// Asks for a rating, if the rule allows that now.
class RateUsState final : public State<RateUsNode> {
public:
    RateUsState(const StateContext& context, RateUsNode& node, IRateUsService& rateUsService)
        : State(context, node), rateUsService(rateUsService) {}

    Task OnEnter(CancellationToken ct) override;
    Task OnExit(CancellationToken ct) override;

private:
    void OnRateButtonClicked(int starsNumber);
    void OnCloseButtonClicked();
    void LogRateUs(const std::string& reason, int starsNumber);

    IRateUsService& rateUsService;
    Subscriptions subscriptions;
};

/// The content warning. It stays on screen until the next state hides it.
class WarningAdultContentState final : public LevelState<WarningAdultContentNode> {
public:
    using LevelState::LevelState;
    Task OnEnter(CancellationToken ct) override;
    Task OnExit(CancellationToken ct) override;

private:
    void View_OnApplyButtonClicked() { OnReadyExitInvoke(); }

    Subscription applySubscription;
};

/// Lets the player name her character. The popup stays on screen until the next state hides it.
class EnterNameState final : public LevelState<EnterNameNode> {
public:
    EnterNameState(const StateContext& context, EnterNameNode& node, PlayerDataService& playerDataService,
                   GameExitService& exitService)
        : LevelState(context, node, exitService), playerDataService(playerDataService) {}

    Task OnEnter(CancellationToken ct) override;

private:
    void EnterNameView_OnConfirmButtonClicked(const std::string& name);

    PlayerDataService& playerDataService;
    Subscription confirmSubscription;
};

}  // namespace dogear
