#include "services/scenes/scene_router.h"

#include "userdata/user_data_service.h"

namespace dogear {

void SceneRouter::LoadLobbyFromActiveStory(const std::string& storyId) {
    playedStoryId = storyId;
    Load(SceneNames::LobbyScene);
}

void SceneRouter::LoadLoadingWithActiveStory(const std::string& storyId) {
    userDataService.SetActiveStory(storyId);
    userDataService.SetCurrentStory(storyId);
    Load(SceneNames::LoadingScene);
}

}  // namespace dogear
