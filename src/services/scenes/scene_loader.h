#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/scope.h"

namespace dogear {

class SceneLoad;
class SceneManager;

class ISceneLoader {
public:
    using ProgressCallback = std::function<void(float)>;

    virtual ~ISceneLoader() = default;

    /// Begins in the next frame, and reports its progress on every frame if given a callback. Without
    /// `isStartOnLoad` the scene is held back until `SetIsStartOnLoad`. Refused while another such load is under way.
    virtual void LoadAsync(const std::string& sceneName, bool isStartOnLoad, ProgressCallback onProgressChanged) = 0;
    /// Does nothing unless a load is under way.
    virtual void SetIsStartOnLoad(bool isStartOnLoad) = 0;
    /// Replaces the open scene at the start of the next frame.
    virtual void Load(const std::string& sceneName) = 0;
};

class SceneLoader final : public ISceneLoader {
public:
    static constexpr const char* Tag = "SceneLoader";

    /// `owner` must outlast the scenes.
    SceneLoader(SceneManager& scenes, const Scope& owner) : scenes(scenes), scope(owner.MakeChild()) {}

    void LoadAsync(const std::string& sceneName, bool isStartOnLoad, ProgressCallback onProgressChanged) override;
    void SetIsStartOnLoad(bool isStartOnLoad) override;
    void Load(const std::string& sceneName) override;

private:
    Task LoadAsyncInternal(std::string sceneName, bool isStartOnLoad, ProgressCallback onProgressChanged);
    void ResetScene();

    SceneManager& scenes;
    std::shared_ptr<SceneLoad> loadScene;  ///< Holding one is what makes the loader busy.
    Scope scope;
};

}  // namespace dogear
