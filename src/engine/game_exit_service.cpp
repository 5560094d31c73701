/*
 * Announces an exit, then either reloads the scene graph on the next chapter or clears the active
 * story and routes to the lobby. The cancellation source is shared with the state machine:
 * cancelling it stops play there and turns later exits here into no-ops. `Prepare` has to run
 * before the first exit, since the flag it reads decides whether an ending counts.
 */
#include "engine/game_exit_service.h"

#include "content/gallery_content_data.h"
#include "economy/bonuses/bonus_service.h"
#include "engine/scene_graph_service.h"
#include "game_ui/game_ui_service_locator.h"
#include "wardrobe/views/dressing_views.h"

namespace dogear {

GameExitService::GameExitService(GameUiServiceLocator& views, UserDataService& userDataService,
                                 BonusService& bonusService, ISceneRouter& sceneRouter,
                                 const GalleryContentData& galleryContentData, SceneGraphService& sceneGraphService)
    : views(views),
      userDataService(userDataService),
      bonusService(bonusService),
      sceneRouter(sceneRouter),
      galleryContentData(galleryContentData),
      sceneGraphService(sceneGraphService) {}

void GameExitService::Prepare() {
    // Read now and not at the exit: the state machine marks the chapter read just before it calls
    // `ExitScenario`, so by then a first ending would look like a repeated one.
    isRereadingEnd = userDataService.ActiveProgress().GetCurrentChapterRead();

    const auto exitUserAction = [this] { ExitUserAction(); };
    subscriptions += views.GetGameView().OnBackButtonClicked.Subscribe(exitUserAction);
    subscriptions += views.GetFullDressingView()->OnCrossButtonClicked.Subscribe(exitUserAction);
    subscriptions += views.GetDressingView()->OnCrossButtonClicked.Subscribe(exitUserAction);
}

void GameExitService::Exit(ExitType type) {
    if (cts.IsCancelled()) return;
    GameExitServiceWillExit.Raise(type);

    const StoryProgressData& activeStory = userDataService.ActiveProgress();
    // A repeated ending skips both the bonus and the next chapter.
    if (type == ExitType::UserAction || isRereadingEnd) {
        GoToLobby(activeStory);
        return;
    }
    bonusService.CompleteChapterTracker.TrackProgress();
    EndChapterTransition(activeStory);
}

void GameExitService::ExitBrokenStory(const std::string& reason) {
    cts.Cancel();
    sceneRouter.LoadLobbyFromBrokenStory(reason);
}

bool GameExitService::CanReadNextChapter(const StoryProgressData& activeStory) const {
    const StoryDetailsData* story = galleryContentData.GetStoryDetails(activeStory.GetStoryId());
    if (!story) return false;
    const StoryDetailsChapterData* next = story->GetChapterData(story->ChapterIndex(activeStory.GetChapterId()) + 1);
    // A chapter that costs keys is not entered from here; the player goes to the lobby instead.
    return next && next->PriceKeys() == 0 && next->IsReleased();
}

void GameExitService::EndChapterTransition(const StoryProgressData& activeStory) {
    if (CanReadNextChapter(activeStory)) {
        GoToNextChapter(activeStory);
    } else {
        GoToLobby(activeStory);
    }
}

void GameExitService::GoToNextChapter(const StoryProgressData& activeStory) {
    // `activeStory` is still used below, so clearing the active story must leave its progress
    // object alive.
    userDataService.GetUserData().ClearActiveStory();
    userDataService.SetActiveStory(activeStory.GetStoryId());
    userDataService.SetCurrentStory(activeStory.GetStoryId());
    try {
        // The finished chapter is marked read by now, which is what makes `Load` step on to the
        // next one and reset the mark.
        sceneGraphService.Load();
    } catch (const std::exception& failure) {
        ExitBrokenStory(failure.what());
        return;
    }
    // The catalogue may promise a chapter that the story lacks; play then stands on the same ending again.
    isRereadingEnd = activeStory.GetCurrentChapterRead();
    // Raised last, because the state machine begins play inside this call and a short chapter
    // could reach its own end there, with the flag above already needed.
    NextChapterLoaded.Raise();
}

void GameExitService::GoToLobby(const StoryProgressData& activeStory) {
    // Cancelled before the scene changes, so that a second click or a state finishing late can't
    // start another exit.
    cts.Cancel();
    userDataService.GetUserData().ClearActiveStory();
    sceneRouter.LoadLobbyFromActiveStory(activeStory.GetStoryId());
}

}  // namespace dogear
