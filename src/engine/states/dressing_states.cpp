#include "engine/states/dressing_states.h"

#include "engine/states/state_extensions.h"
#include "userdata/inventory_service.h"
#include "userdata/player_data_service.h"
#include "wardrobe/selection/dressing_data_parser.h"
#include "wardrobe/selection/dressing_selector_services.h"
#include "wardrobe/views/dressing_views.h"

namespace dogear {
namespace {

/// Shows the view with its cross, and has its arrows drive the selector for as long as `subscriptions` last.
Task Open(BaseDressingView& view, BaseDressingSelectorService& selector, Subscriptions& subscriptions,
          CancellationToken ct) {
    subscriptions += view.OnNextButtonClicked.Subscribe([&selector] { selector.Next(); });
    subscriptions += view.OnPreviousButtonClicked.Subscribe([&selector] { selector.Previous(); });
    view.SetActiveCrossButton(true);
    return view.Show(std::move(ct));
}

void LockShell(GameView& gameView) {
    gameView.SetActiveContinueButton(false);
    gameView.SetPanelEnabled(false);
}

}  // namespace

Task CharacterCreationState::OnEnter(CancellationToken ct) {
    dressingItemsContainer.Set(DressingDataParser::Parse(node.Races(), node.HairsData(), node.GetClothesData()));
    selector.Setup(DressingType::Creation);
    LockShell(views.GetGameView());
    co_await State::OnEnter(ct);
    co_await HideView(views.CurrentView(), ct);

    FullDressingView& view = *views.GetFullDressingView();
    subscriptions += selector.OnChose.Subscribe([this] { Selector_OnChose(); });
    views.SetCurrentView(&view);
    co_await Open(view, selector, subscriptions, ct);
    StartLevel();
}

Task CharacterCreationState::OnExit(CancellationToken ct) {
    views.GetGameView().SetPanelEnabled(true);
    selector.Dispose();
    subscriptions.Reset();
    return LevelState::OnExit(std::move(ct));
}

void CharacterCreationState::Selector_OnChose() {
    views.GetGameView().SetActiveContinueButton(true);
    OnReadyExitInvoke();
}

Task DressingState::OnEnter(CancellationToken ct) {
    dressingItemsContainer.Set(DressingDataParser::Parse(node.GetClothesData(), playerDataService.GetPlayerData(),
                                                         node.IncludePlayerClothes()));
    selector.Setup();
    LockShell(views.GetGameView());
    co_await State::OnEnter(ct);
    co_await HideView(views.CurrentView(), ct);

    DressingView& view = *views.GetDressingView();
    subscriptions += selector.OnChose.Subscribe([this](bool isPaid) { Selector_OnChose(isPaid); });
    subscriptions += view.OnCrossButtonClicked.Subscribe(
        [this, ct] { StateExtensions::SafeExitNotAwaitable(scope, shared_from_this(), ct); });
    views.SetCurrentView(&view);
    co_await Open(view, selector, subscriptions, ct);
}

Task DressingState::OnExit(CancellationToken ct) {
    views.GetGameView().SetPanelEnabled(true);
    selector.Dispose();
    subscriptions.Reset();
    return State::OnExit(std::move(ct));
}

void DressingState::Selector_OnChose(bool isPaid) {
    views.GetGameView().SetActiveContinueButton(true);
    node.SetNextNode(isPaid);
    OnReadyExitInvoke();
}

Task WardrobeState::OnEnter(CancellationToken ct) {
    // It does not save its node as the player's place, which may have moved past it already.
    isOpen = true;
    dressingItemsContainer.Set(
        DressingDataParser::Parse({}, inventoryService.GetHairs(), inventoryService.GetClothes()));
    selector.Setup(DressingType::Free);
    GameView& gameView = views.GetGameView();
    gameView.SetActiveContinueButton(false);
    gameView.SetVisibleContinueButton(false);
    gameView.SetDebugActive(false);

    FullDressingView& view = *views.GetFullDressingView();
    const auto leave = [this, ct] { StateExtensions::SafeExitNotAwaitable(scope, shared_from_this(), ct); };
    subscriptions += selector.OnChose.Subscribe(leave);
    subscriptions += view.OnCrossButtonClicked.Subscribe(leave);
    // If the story begins a dressing of its own, its outfits must not be saved from here, unpaid; and from then on the
    // screen is that dressing's, also while this one is still going.
    takenOver = dressingItemsContainer.OnWillRefill.Subscribe([this, leave] {
        isTakenOver = true;
        if (isOpen) leave();
    });

    // The registry keeps the view that it covers as the current one, for the way back.
    co_await HideView(views.CurrentView(), ct);
    // Closed meanwhile, by a dressing that the story began.
    if (!isOpen) co_return;
    co_await Open(view, selector, subscriptions, ct);
}

Task WardrobeState::OnExit(CancellationToken ct) {
    isOpen = false;
    selector.Dispose();
    subscriptions.Reset();
    co_await State::OnExit(ct);
    co_await views.GetFullDressingView()->Hide(ct);
    if (isTakenOver) co_return;

    // A line of hers that is waiting comes back in the new look, or the view of a state that began meanwhile.
    views.GetPlayerDialogView().SetupCharacter();
    if (BaseGameView* covered = views.CurrentView()) co_await covered->Show(ct);
    GameView& gameView = views.GetGameView();
    // Which also lets the tap hint come back once the player idles: it was hidden on the way in.
    gameView.SetActiveContinueButton(true);
    gameView.SetDebugActive(true);
    takenOver.Reset();
}

}  // namespace dogear
