#pragma once

#include <string>
#include <utility>

#include "services/scenes/scene_loader.h"
#include "services/scenes/scene_names.h"

namespace dogear {

class UserDataService;

/// The moves between scenes, by purpose.
class ISceneRouter : public ISceneLoader {
public:
    /// Back to the lobby, which will open the details of that story.
    virtual void LoadLobbyFromActiveStory(const std::string& storyId) = 0;
    /// Gives up on an active story that can't be played: logs why, clears it, and goes to the lobby, which will say so.
    virtual void LoadLobbyFromBrokenStory(const std::string& reason) = 0;
    /// Makes the story active and current, and goes to the loading scene.
    virtual void LoadLoadingWithActiveStory(const std::string& storyId) = 0;

    /// The story that was just left, until the lobby has read and emptied it. It is not saved.
    [[nodiscard]] virtual const std::string& PlayedStoryId() const = 0;
    virtual void SetPlayedStoryId(std::string storyId) = 0;
    /// Set until the lobby has told the player and cleared it.
    [[nodiscard]] virtual bool StoryFailedToOpen() const = 0;
    virtual void SetStoryFailedToOpen(bool value) = 0;
};

class SceneRouter final : public ISceneRouter {
public:
    SceneRouter(ISceneLoader& sceneLoader, UserDataService& userDataService)
        : sceneLoader(sceneLoader), userDataService(userDataService) {}

    void LoadAsync(const std::string& sceneName, bool isStartOnLoad, ProgressCallback onProgressChanged) override {
        sceneLoader.LoadAsync(sceneName, isStartOnLoad, std::move(onProgressChanged));
    }
    void SetIsStartOnLoad(bool isStartOnLoad) override { sceneLoader.SetIsStartOnLoad(isStartOnLoad); }
    void Load(const std::string& sceneName) override { sceneLoader.Load(sceneName); }

    void LoadLobbyFromActiveStory(const std::string& storyId) override;
    void LoadLobbyFromBrokenStory(const std::string& reason) override;
    void LoadLoadingWithActiveStory(const std::string& storyId) override;

    [[nodiscard]] const std::string& PlayedStoryId() const override { return playedStoryId; }
    void SetPlayedStoryId(std::string storyId) override { playedStoryId = std::move(storyId); }
    [[nodiscard]] bool StoryFailedToOpen() const override { return storyFailedToOpen; }
    void SetStoryFailedToOpen(bool value) override { storyFailedToOpen = value; }

private:
    ISceneLoader& sceneLoader;
    UserDataService& userDataService;
    std::string playedStoryId;
    bool storyFailedToOpen = false;
};

}  // namespace dogear
