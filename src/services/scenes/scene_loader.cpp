/*
 * Runs one background scene load as a coroutine that polls it every frame, while loadScene marks
 * the loader as busy. The load is let go once it is both done and allowed to activate, and either
 * the coroutine or SetIsStartOnLoad may find that out.
 */
#include "services/scenes/scene_loader.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/scene.h"

namespace dogear {

void SceneLoader::LoadAsync(const std::string& sceneName, bool isStartOnLoad, ProgressCallback onProgressChanged) {
    if (loadScene) {
        Log::Error("{}, LoadAsync: Trying to load scene '{}', while another scene is loading!", Tag, sceneName);
        return;
    }
    scope.Spawn(LoadAsyncInternal(sceneName, isStartOnLoad, std::move(onProgressChanged)));
}

void SceneLoader::SetIsStartOnLoad(bool isStartOnLoad) {
    if (!loadScene) return;
    loadScene->SetAllowsActivation(isStartOnLoad);
    ResetScene();
}

void SceneLoader::Load(const std::string& sceneName) {
    scenes.Load(sceneName);
}

Task SceneLoader::LoadAsyncInternal(std::string sceneName, bool isStartOnLoad, ProgressCallback onProgressChanged) {
    co_await scope.NextFrame();
    // This local copy keeps the load alive for the loop even if SetIsStartOnLoad empties loadScene
    // between two frames.
    const std::shared_ptr<SceneLoad> load = scenes.LoadAsync(sceneName);
    loadScene = load;
    load->SetAllowsActivation(isStartOnLoad);

    while (true) {
        // Reported before the check for the end, so the callback also receives the final progress.
        if (onProgressChanged) onProgressChanged(load->Progress());
        if (load->IsDone()) break;
        co_await scope.NextFrame();
    }
    ResetScene();
}

void SceneLoader::ResetScene() {
    if (loadScene && loadScene->AllowsActivation() && loadScene->IsDone()) loadScene.reset();
}

}  // namespace dogear
