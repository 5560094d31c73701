#pragma once

#include <memory>

#include "platform/scene.h"

namespace dogear {

class ProjectServices;

// Each scene is composed of its own services and views, which end with it.

[[nodiscard]] std::unique_ptr<Scene> MakeLaunchScene(ProjectServices& project);
[[nodiscard]] std::unique_ptr<Scene> MakeLoadingScene(ProjectServices& project);
[[nodiscard]] std::unique_ptr<Scene> MakeGameScene(ProjectServices& project);
[[nodiscard]] std::unique_ptr<Scene> MakeLobbyScene(ProjectServices& project);

}  // namespace dogear
