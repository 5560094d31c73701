#pragma once

namespace dogear {

class GameExitService;
class GameStateMachine;
class GameUiServiceLocator;
class InventoryService;
class PlayerDataService;
class SceneGraphService;
class UserDataService;

/// Sets the screen's shell as the story left it.
struct GameUiStarter {
    void Prepare() const;

    GameUiServiceLocator& views;
    UserDataService& userDataService;
};

/// Takes up the active story at its saved place.
struct GameStarter {
    /// On the game scene's first frame. A story that can't be played leads back to the lobby.
    void Start() const;

    PlayerDataService& playerDataService;
    SceneGraphService& sceneGraphService;
    GameStateMachine& gameStateMachine;
    GameExitService& gameExitService;
    InventoryService& inventoryService;
    const GameUiStarter& gameUiStarter;
};

}  // namespace dogear
