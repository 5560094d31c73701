/*
 * Loads the player's data and the place in the story, and only if both succeed connects the
 * interface and begins play; an exception from either leads to the lobby.
 */
#include "engine/game_starter.h"

#include "engine/game_exit_service.h"
#include "engine/game_state_machine.h"
#include "engine/scene_graph_service.h"
#include "game_ui/game_ui_service_locator.h"
#include "userdata/inventory_service.h"
#include "userdata/player_data_service.h"

namespace dogear {

void GameUiStarter::Prepare() const {
    const GameProgressData& progress = userDataService.ActiveProgress().GetGameProgressData();
    views.GetGameView().SetWardrobeButtonActive(progress.IsWardrobeButtonActive());
}

void GameStarter::Start() const {
    try {
        playerDataService.Load();
        sceneGraphService.Load();
    } catch (const std::exception& failure) {
        gameExitService.ExitBrokenStory(failure.what());
        return;
    }
    // Follows `Load`, which clears the read mark when it moves on a chapter; `Begin` comes last,
    // as its first state may already exit.
    gameExitService.Prepare();
    inventoryService.Prepare();
    gameUiStarter.Prepare();
    gameStateMachine.Begin();
}

}  // namespace dogear
