/*
 * Records what the next scene will need, in the user data or in the router itself, and then
 * requests that scene through the loader.
 */
#include "services/scenes/scene_router.h"

#include "platform/core/log.h"
#include "userdata/user_data_service.h"

namespace dogear {

void SceneRouter::LoadLobbyFromActiveStory(const std::string& storyId) {
    playedStoryId = storyId;
    Load(SceneNames::LobbyScene);
}

void SceneRouter::LoadLobbyFromBrokenStory(const std::string& reason) {
    Log::Error("SceneRouter, LoadLobbyFromBrokenStory: Can't open the active story: {}", reason);
    // Cleared before the lobby is requested, so the broken story is no longer active when it
    // opens.
    userDataService.GetUserData().ClearActiveStory();
    storyFailedToOpen = true;
    Load(SceneNames::LobbyScene);
}

void SceneRouter::LoadLoadingWithActiveStory(const std::string& storyId) {
    userDataService.SetActiveStory(storyId);
    userDataService.SetCurrentStory(storyId);
    Load(SceneNames::LoadingScene);
}

}  // namespace dogear
