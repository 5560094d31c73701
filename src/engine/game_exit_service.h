#pragma once

#include <string>

#include "platform/core/cancellation.h"
#include "platform/core/event.h"
#include "services/scenes/scene_router.h"

namespace dogear {

class BonusService;
class GalleryContentData;
class GameUiServiceLocator;
class SceneGraphService;
class StoryProgressData;
class UserDataService;

/// The one way out of a chapter: on to the next one in the same scene, or back to the lobby.
class GameExitService {
public:
    enum class ExitType {
        Scenario = 0,    ///< The chapter has ended.
        UserAction = 1,  ///< The player is leaving.
    };

    GameExitService(GameUiServiceLocator& views, UserDataService& userDataService, BonusService& bonusService,
                    ISceneRouter& sceneRouter, const GalleryContentData& galleryContentData,
                    SceneGraphService& sceneGraphService);

    /// It is cancelled on the way to the lobby.
    void SetCancellationTokenSource(CancellationSource source) { cts = std::move(source); }
    /// Once the place in the story is resolved, and before any state exists: the buttons that lead out are heard
    /// here first.
    void Prepare();

    // These do nothing once the player is on her way to the lobby.
    void ExitUserAction() { Exit(ExitType::UserAction); }
    void ExitScenario() { Exit(ExitType::Scenario); }

    /// For a story that can't be played. Its progress stays as it is.
    void ExitBrokenStory(const std::string& reason);

    Event<ExitType> GameExitServiceWillExit;
    /// The next chapter is loaded in the same scene: play begins on it. The state machine hears this, so the exit
    /// service, which the states use, is built before it.
    Event<> NextChapterLoaded;

private:
    void Exit(ExitType type);
    [[nodiscard]] bool CanReadNextChapter(const StoryProgressData& activeStory) const;
    void EndChapterTransition(const StoryProgressData& activeStory);
    void GoToNextChapter(const StoryProgressData& activeStory);
    void GoToLobby(const StoryProgressData& activeStory);

    GameUiServiceLocator& views;
    UserDataService& userDataService;
    BonusService& bonusService;
    ISceneRouter& sceneRouter;
    const GalleryContentData& galleryContentData;
    SceneGraphService& sceneGraphService;

    CancellationSource cts;
    bool isRereadingEnd = false;  ///< A finished story resumes on its last node; that ending has been counted.
    Subscriptions subscriptions;
};

using ExitType = GameExitService::ExitType;

}  // namespace dogear
