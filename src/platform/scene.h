#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/canvas.h"

namespace dogear {

/// One screen of the application. A subclass holds the scene's services, and adds its views to the canvas.
///
/// When the scene ends, the canvas's scope is closed first: no task, tween or listener outlives what it refers to.
class Scene {
public:
    explicit Scene(Runtime& runtime) : canvas(runtime) {}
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
    /// Stays below 1 until the scene has been activated.
    [[nodiscard]] float Progress() const;
    [[nodiscard]] bool IsDone() const;
    [[nodiscard]] bool AllowsActivation() const;
    void SetAllowsActivation(bool value);
};

/// Knows the scenes by name and keeps one of them open. Scenes are switched only at the start of a frame.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    void Register(std::string name, Factory factory);

    /// An unknown name is logged and changes nothing.
    void Load(const std::string& name);
    std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);

    /// Empty before the first scene.
    [[nodiscard]] const std::string& OpenSceneName() const;
};

}  // namespace dogear
