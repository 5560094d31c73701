#include "app/loading/game_loader.h"

#include "services/scenes/scene_names.h"

namespace dogear {

void GameLoader::StartLoading(float loadingTime, float postLoadDelay, Utils::ProgressCallback progress) {
    sceneRouter.LoadAsync(SceneNames::GameScene, /*isStartOnLoad=*/false, {});
    loadingRoutineHelper.StartRoutine(Utils::Timer(loadingRoutineHelper, loadingTime, postLoadDelay,
                                                   std::move(progress), [this] { AllowSceneActivation(); }));
}

}  // namespace dogear
