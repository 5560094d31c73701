/*
 * Keeps the scene factories and the requested loads, and builds, starts and destroys the open
 * scene. The runtime takes a pending load, closes the old scene, activates the new one and later
 * runs its first frame. At most one direct load is held, while asynchronous ones queue until they
 * allow activation.
 */
#include "platform/scene.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/runtime.h"

namespace dogear {

Scene::Scene(Runtime& runtime)
    : canvas(runtime.GetScope(), runtime.GetGraphics(), runtime.GetInput(), runtime.OnFocusChanged) {}

void SceneManager::Register(std::string name, Factory factory) {
    factories.insert_or_assign(std::move(name), std::move(factory));
}

void SceneManager::Load(const std::string& name) {
    // A later direct load replaces an earlier one, but an unknown name leaves that in place.
    if (CheckKnown(name)) directLoad = std::make_shared<SceneLoad>(name);
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>(name);
    // An unknown scene counts as done at once, so nobody waits for a load that is not in the
    // queue.
    load->isDone = !CheckKnown(name);
    if (!load->isDone) loads.push_back(load);
    return load;
}

bool SceneManager::IsSwitchPending() const {
    return directLoad || std::ranges::any_of(loads, &SceneLoad::AllowsActivation);
}

bool SceneManager::CheckKnown(const std::string& name) const {
    if (factories.contains(name)) return true;
    Log::Error("SceneManager: There is no scene named '{}'", name);
    return false;
}

std::shared_ptr<SceneLoad> SceneManager::TakePendingLoad() {
    // A direct load goes first, and the queued ones remain for later switches.
    if (directLoad) return std::exchange(directLoad, nullptr);
    const auto allowed = std::ranges::find_if(loads, &SceneLoad::AllowsActivation);
    if (allowed == loads.end()) return nullptr;
    auto load = *allowed;
    loads.erase(allowed);
    return load;
}

void SceneManager::CloseScene() {
    inputModuleChanger.reset();
    scene.reset();
}

void SceneManager::Activate(SceneLoad& load) {
    openSceneName = load.sceneName;
    // The old scene must be closed by now, or it would still exist while the factory builds the
    // new one. The name was checked when the load was requested.
    scene = factories.at(openSceneName)();
    load.isDone = true;
}

void SceneManager::RunFirstFrame() {
    if (!AwaitsFirstFrame()) return;
    inputModuleChanger.emplace(inputModule);
    RunLoggingFailure("a scene's first frame", [this] { scene->OnFirstFrame(); });
}

}  // namespace dogear
