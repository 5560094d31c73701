/*
 * Brings the services up in a fixed order, runs a timer that reports progress to the caller, and
 * then opens the first scene. Loading the user data comes early because the session count, the
 * free key and the choice of scene all read it. Someone new is given the start story before that
 * choice is made; otherwise the save decides between a story and the lobby.
 */
#include "economy/game_launcher.h"

#include <locale>

#include "content/gallery_content_data.h"
#include "content/settings/settings.h"
#include "economy/free_key_service.h"
#include "platform/runtime.h"
#include "services/analytics/analytics_service.h"
#include "services/integration_container.h"
#include "services/notifications/local_notification_service.h"
#include "services/real_time_service.h"
#include "services/scenes/scene_names.h"
#include "services/scenes/scene_router.h"
#include "userdata/saturating_add.h"
#include "userdata/user_data_service.h"

namespace dogear {

void StartStorySetter::Set() const {
    // Content whose start story is not in its catalogue does not load.
    const StoryDetailsData& story = *galleryContent.GetStoryDetails(buildSettings.StartStoryId);
    // Progress is added before the story is made active, because `LoadScene` treats an active
    // story without progress as broken.
    userDataService.GetUserData().AddStoryProgressIfNeeded(story);
    userDataService.SetActiveStory(story.Id());
    userDataService.SetCurrentStory(story.Id());
}

void GameLauncher::Launch(float time, float postDelay, Utils::ProgressCallback progress) {
    SetupApplication();
    services.realTimeService.Start();
    StartIntegration();
    LoadUserData();
    IncrementSessionNumber();
    PrepareLocalNotifications();
    ScheduleLocalNotifications();
    // Has to follow the loading of user data and the start of the clock, as it may stamp a new
    // wait or hand out an overdue key right away.
    PrepareFreeKeys();
    LogLaunchFunnel(LaunchFunnelStep::AppLoad);
    LogLaunchFunnel(LaunchFunnelStep::IntegrationSetup);

    RoutineHost& host = services.launchRoutineHelper;
    // The timer's end calls back into this object, so the launcher must live at least until then.
    host.StartRoutine(Utils::Timer(host, time, postDelay, std::move(progress), [this] { LoadScene(); }));
}

void GameLauncher::SetupApplication() {
    // Streams made from here on read and write numbers with a decimal point, whatever the device's
    // language.
    std::locale::global(std::locale::classic());
    services.runtime.SetTargetFrameRate(60);
}

void GameLauncher::StartIntegration() {
    services.integrationContainer.StartIntegration();
}

// Someone with neither progress nor a current story counts as new and gets the start story; a save
// that has either keeps its own.
void GameLauncher::LoadUserData() {
    services.userDataService.LoadUserData();
    UserData& userData = services.userDataService.GetUserData();
    services.realTimeService.KeepLatestKnownTime(userData.LatestKnownTime());
    // A save leaves out the stories that are as new, the start story too, but not its name.
    if (!userData.HasAnyProgress() && !userData.IsCurrentStoryExist()) services.startStorySetter.Set();
    userData.RestoreStoriesAsNew(services.startStorySetter.galleryContent.StoryDetailsList());
}

void GameLauncher::IncrementSessionNumber() {
    GeneralData& general = services.userDataService.GetUserData().GetGeneralData();
    // At its largest value the number stays put instead of overflowing.
    general.SetSessionNumber(SaturatingAdd(general.SessionNumber(), 1));
}

void GameLauncher::PrepareLocalNotifications() {
    services.localNotificationService.Prepare();
}

void GameLauncher::ScheduleLocalNotifications() {
    services.localNotificationService.RescheduleAllNecessaryNotifications();
}

void GameLauncher::PrepareFreeKeys() {
    services.freeKeyService.Prepare();
}

void GameLauncher::LoadScene() {
    UserData& userData = services.userDataService.GetUserData();
    // No active story is the ordinary way into the lobby. The last branch also ends there, but for
    // a save that names an active story and has no progress for it.
    if (!userData.IsActiveStoryExist()) {
        services.sceneRouter.LoadAsync(SceneNames::LobbyScene, /*isStartOnLoad=*/true, {});
    } else if (const StoryProgressData* progress = userData.GetActiveStoryProgress()) {
        services.sceneRouter.LoadLoadingWithActiveStory(progress->GetStoryId());
    } else {
        services.sceneRouter.LoadLobbyFromBrokenStory("the saved game holds no progress for it");
    }
    LogLaunchFunnel(LaunchFunnelStep::SceneDisplay);
    // A run that ends while the launch timer is still going does not get this far.
    userData.GetGeneralData().SetNextLaunch();
}

void GameLauncher::LogLaunchFunnel(const char* step) {
    services.analyticsService.LogLaunchFunnel({.Step = step});
}

}  // namespace dogear
