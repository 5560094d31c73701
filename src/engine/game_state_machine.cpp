/*
 * Runs a loop from node to state and back: a node gets its state, the state reports that it is
 * ready to exit, and the next node follows. When the nodes run out, the chapter is marked read and
 * the exit service takes over, which may start the loop again through `NextChapterLoaded`. The
 * wardrobe opens beside this loop and doesn't advance it.
 */
#include "engine/game_state_machine.h"

#include "engine/class_name.h"
#include "engine/game_exit_service.h"
#include "engine/scene_graph_service.h"
#include "engine/state_factory.h"
#include "engine/states/dressing_states.h"
#include "engine/states/state_extensions.h"
#include "platform/core/log.h"

namespace dogear {

GameStateMachine::GameStateMachine(Scope& scope, SceneGraphService& sceneGraphService, StateFactory& stateFactory,
                                   GameExitService& gameExitService, GameUiServiceLocator& uiServiceLocator)
    : scope(scope),
      sceneGraphService(sceneGraphService),
      stateFactory(stateFactory),
      gameExitService(gameExitService),
      uiServiceLocator(uiServiceLocator) {
    // Both services hold the same source, so the exit service's cancel is seen by the `cts` checks
    // here.
    gameExitService.SetCancellationTokenSource(cts);
    scope.Listen(gameExitService.NextChapterLoaded, [this] { Begin(); });
    scope.Listen(uiServiceLocator.GetGameView().OnWardrobeButtonClicked,
                 [this] { GameView_OnWardrobeButtonClicked(); });
}

void GameStateMachine::Begin() {
    SetNode(sceneGraphService.GetCurrentNode());
}

void GameStateMachine::SetNode(BaseNode* node) {
    if (!node) return;
    sceneGraphService.SetCurrentNode(node);
    if (auto state = stateFactory.Create(*node)) {
        SetState(std::move(state));
    } else {
        Log::Error("GameStateMachine: SetNode: There is no state for node '{}'", ClassName(typeid(*node)));
    }
}

void GameStateMachine::SetState(std::shared_ptr<BaseState> state) {
    nextState = std::move(state);

    // A state that is done within its own entry leads back here. Its successor is left to the loop that is already
    // running, so that a run of such states takes no stack.
    if (std::exchange(isSwitching, true)) return;
    while (nextState) scope.Spawn(SwitchTo(std::exchange(nextState, nullptr)));
    isSwitching = false;
}

Task GameStateMachine::SwitchTo(std::shared_ptr<BaseState> state) {
    if (currentState) {
        // Dropped before the exit, so that a signal from the departing state can't advance play a
        // second time.
        readyExitSubscription.Reset();
        co_await StateExtensions::SafeExit(currentState, cts);
        // The player left while the old state was closing: the new one is never entered.
        if (cts.IsCancelled()) co_return;
        currentState->Dispose();
        // This may be running inside the old state's own `OnReadyExit`, so the object has to
        // outlive the call.
        scope.DestroyLater(std::move(currentState));
    }
    currentState = state;
    // Subscribed before entry, or a state that finishes within its entry would go unheard and play
    // would stall.
    readyExitSubscription = state->OnReadyExit.Subscribe([this] { CurrentState_OnReadyExit(); });
    co_await StateExtensions::SafeEnter(state, cts);
}

void GameStateMachine::CurrentState_OnReadyExit() {
    if (!cts.IsCancelled()) SetNode(GetNextNode());
}

BaseNode* GameStateMachine::GetNextNode() {
    BaseNode* next = sceneGraphService.GetNextNode();
    if (!next) ExitToLobby();
    // Stays null even if the exit has just begun the next chapter; `SetNode` ignores null, so that
    // chapter's first state is not replaced.
    return next;
}

void GameStateMachine::ExitToLobby() {
    // Marked first, because the exit service's reload moves on only from a chapter that is read.
    sceneGraphService.SetUserDataReadChapter();
    gameExitService.ExitScenario();
}

void GameStateMachine::GameView_OnWardrobeButtonClicked() {
    // One wardrobe at a time: further clicks are ignored while it is open.
    if (cts.IsCancelled() || (wardrobeState && wardrobeState->IsOpen())) return;
    wardrobeState = stateFactory.CreateWardrobeState(*sceneGraphService.GetCurrentNode());
    StateExtensions::SafeEnterNotAwaitable(scope, wardrobeState, cts);
}

}  // namespace dogear
