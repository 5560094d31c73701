#pragma once

#include "content/story/stories_container.h"
#include "platform/core/utils.h"
#include "services/scenes/scene_router.h"

namespace dogear {

class LoadingRoutineHelper : public RoutineHost {
public:
    using RoutineHost::RoutineHost;
};

/// Loads the game scene and reads its story, and holds the scene back until the loading bar has run.
class GameLoader {
public:
    GameLoader(ISceneRouter& sceneRouter, LoadingRoutineHelper& loadingRoutineHelper, StoriesContainer& stories)
        : sceneRouter(sceneRouter), loadingRoutineHelper(loadingRoutineHelper), stories(stories) {}

    /// The progress follows time, not the load.
    void StartLoading(const std::string& storyId, float loadingTime, float postLoadDelay,
                      Utils::ProgressCallback progress);
    /// Instead of loading, for a story that can't be played.
    void GiveUp(const std::string& reason) { sceneRouter.LoadLobbyFromBrokenStory(reason); }

private:
    void AllowSceneActivation() { sceneRouter.SetIsStartOnLoad(true); }

    ISceneRouter& sceneRouter;
    LoadingRoutineHelper& loadingRoutineHelper;
    StoriesContainer& stories;
};

}  // namespace dogear
