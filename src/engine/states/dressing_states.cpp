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
    // The cover takes the tap hint away with the rest. Hiding it here would keep it away from a waiting line after.
    views.GetGameView().SetDebugActive(false);
    views.GetStoryLayer().Cover();

    FullDressingView& view = *views.GetFullDressingView();
    const auto leave = [this, ct] { StateExtensions::SafeExitNotAwaitable(scope, shared_from_this(), ct); };
    subscriptions += selector.OnChose.Subscribe(leave);
    subscriptions += view.OnCrossButtonClicked.Subscribe(leave);
    // If the story begins a dressing of its own, its outfits must not be saved from here, unpaid.
    subscriptions += dressingItemsContainer.OnWillRefill.Subscribe(leave);
    return Open(view, selector, subscriptions, std::move(ct));
}

Task WardrobeState::OnExit(CancellationToken ct) {
    isOpen = false;
    selector.Dispose();
    subscriptions.Reset();
    views.GetFullDressingView()->HideNotAwaitable(ct);

    // A line of hers that is waiting comes back in the new look.
    views.GetPlayerDialogView().SetupCharacter();
    views.GetStoryLayer().Uncover();
    views.GetGameView().SetDebugActive(true);
    return State::OnExit(std::move(ct));
}

}  // namespace dogear
