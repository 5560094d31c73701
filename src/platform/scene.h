#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/input_module.h"

namespace dogear {

class Runtime;

/// One screen of the application. A subclass holds the scene's services, and adds its views to the canvas.
///
/// When the scene ends, the canvas's scope is closed first: no task, tween or listener outlives what it refers to.
class Scene {
public:
    explicit Scene(Runtime& runtime);
    virtual ~Scene() = default;

    [[nodiscard]] Canvas& GetCanvas() { return canvas; }
    [[nodiscard]] Scope& GetScope() { return canvas.GetScope(); }

    /// Once, in the scene's first frame, after the first-frame steps of its elements.
    virtual void OnFirstFrame() {}

private:
    Canvas canvas;
};

/// An asynchronous load of a scene, which replaces the open one once it is loaded and allowed to.
class SceneLoad {
public:
    explicit SceneLoad(std::string sceneName) : sceneName(std::move(sceneName)) {}

    /// Stays below 1 until the scene has been activated.
    [[nodiscard]] float Progress() const { return isDone ? 1 : 0.9f; }
    [[nodiscard]] bool IsDone() const { return isDone; }
    [[nodiscard]] bool AllowsActivation() const { return allowsActivation; }
    void SetAllowsActivation(bool value) { allowsActivation = value; }

private:
    friend class SceneManager;

    std::string sceneName;
    bool allowsActivation = true;
    bool isDone = false;
};

/// Knows the scenes by name and keeps one of them open. Scenes are switched only at the start of a frame.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    explicit SceneManager(SingleTouchInputModule& inputModule) : inputModule(inputModule) {}

    void Register(std::string name, Factory factory);

    /// An unknown name is logged and changes nothing.
    void Load(const std::string& name);
    /// The load of an unknown name is done at once.
    std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);

    /// Empty before the first scene.
    [[nodiscard]] const std::string& OpenSceneName() const { return openSceneName; }
    [[nodiscard]] Scene* OpenScene() const { return scene.get(); }
    /// Whether the next frame begins with another scene.
    [[nodiscard]] bool IsSwitchPending() const;

private:
    friend class Runtime;

    [[nodiscard]] bool CheckKnown(const std::string& name) const;
    [[nodiscard]] std::shared_ptr<SceneLoad> TakePendingLoad();
    void CloseScene();
    void Activate(SceneLoad& load);
    [[nodiscard]] bool AwaitsFirstFrame() const { return scene && !inputModuleChanger; }
    void RunFirstFrame();

    SingleTouchInputModule& inputModule;
    std::map<std::string, Factory> factories;
    std::vector<std::shared_ptr<SceneLoad>> loads;
    std::shared_ptr<SceneLoad> directLoad;  ///< The last that `Load` asked for; it goes before the others.
    std::string openSceneName;
    std::unique_ptr<Scene> scene;
    std::optional<InputModuleChanger> inputModuleChanger;
};

}  // namespace dogear
