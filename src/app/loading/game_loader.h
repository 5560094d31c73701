#pragma once

#include "platform/core/utils.h"
#include "services/scenes/scene_router.h"

namespace dogear {

class LoadingRoutineHelper : public RoutineHost {
public:
    using RoutineHost::RoutineHost;
};

/// Loads the game scene, and holds it back until the loading bar has run.
class GameLoader {
public:
    GameLoader(ISceneRouter& sceneRouter, LoadingRoutineHelper& loadingRoutineHelper)
        : sceneRouter(sceneRouter), loadingRoutineHelper(loadingRoutineHelper) {}

    /// The progress follows time, not the load.
    void StartLoading(float loadingTime, float postLoadDelay, Utils::ProgressCallback progress);
    /// Instead of loading, for a story that can't be played.
    void GiveUp(const std::string& reason) { sceneRouter.LoadLobbyFromBrokenStory(reason); }

private:
    void AllowSceneActivation() { sceneRouter.SetIsStartOnLoad(true); }

    ISceneRouter& sceneRouter;
    LoadingRoutineHelper& loadingRoutineHelper;
};

}  // namespace dogear
