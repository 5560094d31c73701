#pragma once

#include <string>

#include "game_ui/game_ui_service_locator.h"
#include "platform/core/scope.h"

namespace dogear {

class IAnalyticsService;
class UserDataService;

/// What every state works with. All of it lasts as long as the game scene.
struct StateContext {
    GameUiServiceLocator& views;
    IAnalyticsService& analyticsService;
    UserDataService& userDataService;
    Scope& scope;
};

/// Plays one step of a story: it is entered, raises `OnReadyExit` when it is done, and is then left and disposed.
///
/// Raising `OnReadyExit` must be the last thing that a state does.
class BaseState {
public:
    explicit BaseState(const StateContext& context);
    BaseState(const BaseState&) = delete;
    BaseState& operator=(const BaseState&) = delete;
    virtual ~BaseState() = default;

    /// Of the node that it plays.
    [[nodiscard]] virtual const std::string& Id() const = 0;

    /// Both are called through `StateExtensions`.
    virtual Task OnEnter(CancellationToken ct);
    virtual Task OnExit(CancellationToken ct);
    /// It hears no more taps.
    void Dispose() { tapSubscription.Reset(); }

    Event<> OnReadyExit;

protected:
    /// Off for a state that a tap never ends, whatever it inherits.
    [[nodiscard]] virtual bool IsWaitUserTapScreen() const { return true; }
    /// Taps are ignored until a state asks for them.
    void SetCanHandleContinueButton(bool canHandle) { canHandleContinueButton = canHandle; }
    /// While this is false, a tap calls `CompleteAnimation` and does not end the state.
    [[nodiscard]] virtual bool IsAnimationCompleted() const { return true; }
    virtual void CompleteAnimation() {}

    /// Ends the state.
    void OnReadyExitInvoke();
    virtual void BeforeReadeExitActions() {}

    virtual Task ShowView(BaseGameView& view, CancellationToken ct) { return view.Show(std::move(ct)); }
    /// With no view it is done at once.
    static Task HideView(BaseGameView* view, CancellationToken ct);
    /// Hides the view on screen and leaves none recorded.
    Task ClearCurrentView(CancellationToken ct);

    GameUiServiceLocator& views;
    IAnalyticsService& analyticsService;
    Scope& scope;

private:
    void GameView_OnContinueButtonClicked();

    bool canHandleContinueButton = false;
    Subscription tapSubscription;
};

}  // namespace dogear
