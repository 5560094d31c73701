#pragma once

#include <memory>

#include "platform/core/scope.h"

namespace dogear {

class BaseNode;
class BaseState;
class GameExitService;
class GameUiServiceLocator;
class SceneGraphService;
class StateFactory;
class WardrobeState;

/// Plays a chapter node by node, with one current state at a time.
class GameStateMachine {
public:
    GameStateMachine(Scope& scope, SceneGraphService& sceneGraphService, StateFactory& stateFactory,
                     GameExitService& gameExitService, GameUiServiceLocator& uiServiceLocator);

    /// Plays on from the scene-graph service's current node.
    void Begin();

private:
    void SetNode(BaseNode* node);
    void SetState(std::shared_ptr<BaseState> state);
    Task SwitchTo(std::shared_ptr<BaseState> state);
    void CurrentState_OnReadyExit();
    /// Null, after handing over to the exit service, at the end of the chapter.
    [[nodiscard]] BaseNode* GetNextNode();
    void ExitToLobby();
    void GameView_OnWardrobeButtonClicked();

    Scope& scope;
    SceneGraphService& sceneGraphService;
    StateFactory& stateFactory;
    GameExitService& gameExitService;
    GameUiServiceLocator& uiServiceLocator;

    CancellationSource cts;  ///< Cancelled when the player is on her way to the lobby.
    std::shared_ptr<BaseState> currentState;
    Subscription readyExitSubscription;
    std::shared_ptr<BaseState> nextState;
    bool isSwitching = false;
    std::shared_ptr<WardrobeState> wardrobeState;  ///< The last one opened. Play does not wait for it.
};

}  // namespace dogear
