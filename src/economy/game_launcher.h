#pragma once

#include "platform/core/utils.h"

namespace dogear {

struct BuildSettings;
class FreeKeyService;
class GalleryContentData;
class IAnalyticsService;
class ILocalNotificationService;
class IntegrationContainer;
class ISceneRouter;
class RealTimeService;
class Runtime;
class UserDataService;

class LaunchRoutineHelper : public RoutineHost {
public:
    using RoutineHost::RoutineHost;
};

/// Gives a new player the start story, as her active and current one.
struct StartStorySetter {
    void Set() const;

    UserDataService& userDataService;
    const BuildSettings& buildSettings;
    const GalleryContentData& galleryContent;
};

/// Starts the application, and leads on to the story that was being read or else to the lobby.
///
/// It lies beside the free keys, the highest of the services that it starts, so that the tests of the services can
/// launch through it as the game does.
class GameLauncher {
public:
    struct Services {
        Runtime& runtime;
        UserDataService& userDataService;
        ISceneRouter& sceneRouter;
        StartStorySetter startStorySetter;
        IntegrationContainer& integrationContainer;
        IAnalyticsService& analyticsService;
        LaunchRoutineHelper& launchRoutineHelper;
        RealTimeService& realTimeService;
        FreeKeyService& freeKeyService;
        ILocalNotificationService& localNotificationService;
    };

    explicit GameLauncher(const Services& services) : services(services) {}

    /// Does all of the start-up within this call, which blocks while the time server is asked. The progress that
    /// follows is for show: it takes `time`, and the scene changes `postDelay` later.
    void Launch(float time, float postDelay, Utils::ProgressCallback progress);

private:
    void SetupApplication();
    void StartIntegration();
    void LoadUserData();
    void IncrementSessionNumber();
    void PrepareLocalNotifications();
    void ScheduleLocalNotifications();
    void PrepareFreeKeys();
    void LoadScene();
    void LogLaunchFunnel(const char* step);

    Services services;
};

}  // namespace dogear
