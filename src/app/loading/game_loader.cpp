#include "app/loading/game_loader.h"

#include "services/scenes/scene_names.h"

namespace dogear {

void GameLoader::StartLoading(const std::string& storyId, float loadingTime, float postLoadDelay,
                              Utils::ProgressCallback progress) {
    sceneRouter.LoadAsync(SceneNames::GameScene, /*isStartOnLoad=*/false, {});
    loadingRoutineHelper.StartRoutine(Utils::Timer(loadingRoutineHelper, loadingTime, postLoadDelay,
                                                   std::move(progress), [this] { AllowSceneActivation(); }));
    // Reading a story takes a while. Here it lengthens the loading screen's first frame, which waits for the poster
    // anyway, and not the story's. One that can't be played is left to the game scene.
    (void)stories.GetStory(storyId);
}

}  // namespace dogear
