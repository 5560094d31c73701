#pragma once

#include "content/gallery_content_data.h"
#include "content/settings/settings.h"
#include "economy/ads/attribution_service.h"
#include "economy/ads/mediation_service.h"
#include "economy/free_key_service.h"
#include "economy/game_launcher.h"
#include "services/analytics/analytics_logger.h"
#include "services/analytics/analytics_service.h"
#include "services/integration_container.h"
#include "services/notifications/local_notification_service.h"
#include "services/notifications/notification_requester.h"
#include "services/rate_us_service.h"
#include "services/real_time_service.h"
#include "services/scenes/scene_router.h"
#include "support/phone.h"
#include "userdata/user_data_service.h"

namespace dogear {

/// A run launched by the game's own launcher, with a catalogue of two stories, "ferry" and "lemon", of two chapters
/// each, and the services that last for the whole run built as the game builds them.
///
/// A new player's launch gives her "ferry", the start story, as her active and current one, and goes on to the
/// loading scene. Each scene is an empty stand-in here, and the launch bar takes no time, so that the clock stands
/// where the phone left it. What the launch reported to analytics is in `launchEvents`, and `events` begins empty.
struct ServicesRun : PhoneRun {
    explicit ServicesRun(Phone& phone) : PhoneRun(phone) {
        for (const char* name : {SceneNames::LobbyScene, SceneNames::LoadingScene, SceneNames::GameScene}) {
            runtime.Scenes().Register(name, [this] { return std::make_unique<Scene>(runtime); });
        }
        launcher.Launch(0, 0, {});
        Frame(0);
        launchEvents = std::exchange(events, {});
    }

    UserData& Saved() { return userDataService.GetUserData(); }
    WalletData& Wallet() { return Saved().GetWalledData(); }

    /// Makes it the current story, but not the active one: as it is in the lobby.
    StoryProgressData& Choose(const std::string& storyId) {
        Saved().AddStoryProgressIfNeeded(*gallery.GetStoryDetails(storyId));
        userDataService.SetCurrentStory(storyId);
        return *Saved().GetCurrentStory();
    }

    static StoryDetailsData Story(const std::string& id) {
        return StoryDetailsData(
            {.id = id, .chapters = {StoryDetailsChapterData({.id = "one"}), StoryDetailsChapterData({.id = "two"})}});
    }

    Settings settings{
        .build = {.StartStoryId = "ferry"},
        .timeServer = phone.timeServer,
        .links = {.AppUrl = "https://example.org/app"},
        .notifications = LocalNotificationSettings({.defaultNotificationData = {.Title = "Read on"},
                                                    .notifications = {{.StoryId = "ferry", .Title = "The tide"}},
                                                    .freeKeyTitle = "A key"})};
    GalleryContentData gallery{{Story("ferry"), Story("lemon")}};

    GlobalRoutineHelper routineHelper{runtime.GetScope()};
    GlobalLifecycleHelper lifecycleHelper{runtime.OnFocusChanged};
    RealTimeService realTime{device.clock, device.network, settings.timeServer};
    SceneLoader sceneLoader{runtime.Scenes(), runtime.GetScope()};
    UserDataService userDataService{device.preferences, realTime};
    SceneRouter sceneRouter{sceneLoader, userDataService};

    std::unique_ptr<IAnalyticsLogger> logger = MakeAnalyticsLogger(device, userDataService, gallery);
    std::unique_ptr<IAttributionService> attribution = MakeAttributionService(device, settings.sdk);
    MediationService mediation{routineHelper, device.mediation, settings.sdk};
    AnalyticsService analytics{{logger.get()}};
    IntegrationContainer integration{{attribution.get(), &mediation, &analytics}};

    RateUsService rateUs{userDataService, device.clock, device.links, settings.links};
    std::unique_ptr<INotificationRequester> requester = MakeNotificationRequester(device);
    LocalNotificationService notifications{device.notifications, *requester, settings.notifications, userDataService,
                                           device.clock};
    FreeKeyService freeKeys{userDataService, realTime,      notifications,  analytics,
                            gallery,         routineHelper, lifecycleHelper};

    LaunchRoutineHelper launchRoutineHelper{runtime.GetScope()};
    GameLauncher launcher{{
        .runtime = runtime,
        .userDataService = userDataService,
        .sceneRouter = sceneRouter,
        .startStorySetter = {userDataService, settings.build, gallery},
        .integrationContainer = integration,
        .analyticsService = analytics,
        .launchRoutineHelper = launchRoutineHelper,
        .realTimeService = realTime,
        .freeKeyService = freeKeys,
        .localNotificationService = notifications,
    }};
    std::vector<AnalyticsEvent> launchEvents;
};

}  // namespace dogear
