#pragma once

#include "engine/game_exit_service.h"
#include "engine/states/state.h"
#include "services/analytics/analytics_vocabulary.h"

namespace dogear {

/// A state that analytics counts as a level: it starts once the player can act on it, and finishes with "next" when
/// she goes on, or with "leave" when she leaves the chapter.
template <class TNode>
class LevelState : public State<TNode> {
public:
    LevelState(const StateContext& context, TNode& node, GameExitService& exitService)
        : State<TNode>(context, node), exitService(exitService) {}

    Task OnExit(CancellationToken ct) override {
        willExitSubscription.Reset();
        return State<TNode>::OnExit(std::move(ct));
    }

protected:
    void StartLevel() {
        this->LogLevelStarted();
        willExitSubscription =
            exitService.GameExitServiceWillExit.Subscribe([this](ExitType type) { ExitServiceWillExit(type); });
    }

    void BeforeReadeExitActions() override { this->LogLevelFinished(LevelFinishResult::Next); }

private:
    void ExitServiceWillExit(ExitType type) {
        if (type == ExitType::UserAction) this->LogLevelFinished(LevelFinishResult::Leave);
    }

    GameExitService& exitService;
    Subscription willExitSubscription;
};

}  // namespace dogear
