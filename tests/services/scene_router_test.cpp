/*
 * Checks how the router moves between scenes, using a full run of the services. Loads take
 * simulated time, so the open scene is read after waiting a second.
 */
#include "services/scenes/scene_router.h"

#include <gmock/gmock.h>

#include "support/captured_log.h"
#include "support/services_run.h"

namespace dogear {
namespace {

using namespace testing;

struct Routing : Test {
    std::string SceneAfterASecond() {
        run.Wait(1);
        return run.runtime.Scenes().OpenSceneName();
    }

    Phone phone;
    ServicesRun run{phone};
    SceneRouter& router = run.sceneRouter;
};

TEST_F(Routing, AHeldBackLoadKeepsTheLoaderBusyUntilItsSceneHasOpened) {
    const CapturedLog log;
    // Below the range of real progress, so the check for 0 or more also proves that the callback
    // ran.
    float progress = -1;
    router.LoadAsync(SceneNames::GameScene, false, [&](float value) { progress = value; });
    EXPECT_EQ(SceneAfterASecond(), SceneNames::LoadingScene);  // Where the launch went.
    EXPECT_THAT(progress, AllOf(Ge(0), Lt(1)));

    // Refused because the held-back load still occupies the loader: it logs the error and its
    // callback must not be called.
    router.LoadAsync(SceneNames::LobbyScene, true, [](float) { FAIL(); });
    router.SetIsStartOnLoad(true);
    EXPECT_EQ(SceneAfterASecond(), SceneNames::GameScene);
    EXPECT_EQ(progress, 1);

    router.SetIsStartOnLoad(false);
    // The argument true overrides the false just set, and an empty callback is accepted.
    router.LoadAsync(SceneNames::LobbyScene, true, {});
    EXPECT_EQ(SceneAfterASecond(), SceneNames::LobbyScene);
    EXPECT_THAT(
        log.errors,
        ElementsAre("SceneLoader, LoadAsync: Trying to load scene 'LobbyScene', while another scene is loading!"));
}

TEST_F(Routing, AStoryIsMadeActiveOnTheWayInAndRememberedOnTheWayOut) {
    run.Choose("lemon");
    run.Choose("ferry");
    router.LoadLoadingWithActiveStory("lemon");
    // Both stories change at once, before the scene does; until then "ferry", chosen last, was
    // current.
    EXPECT_EQ(run.userDataService.ActiveProgress().GetStoryId(), "lemon");
    EXPECT_EQ(run.Saved().GetCurrentStory()->GetStoryId(), "lemon");
    EXPECT_EQ(SceneAfterASecond(), SceneNames::LoadingScene);

    router.LoadLobbyFromActiveStory("lemon");
    EXPECT_EQ(SceneAfterASecond(), SceneNames::LobbyScene);
    EXPECT_EQ(router.PlayedStoryId(), "lemon");
}

}  // namespace
}  // namespace dogear
