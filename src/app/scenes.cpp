/*
 * Builds the launch, loading, game and lobby scenes from the one `ProjectServices`. The first
 * three own their services and views as members, while the lobby is handed a bundle of references
 * to make its own from. The project is passed by reference and must outlive the scenes. Members
 * are initialised in the order in which they are declared, whatever order an initialiser list has,
 * and destroyed in reverse, so moving a member can hand an unbuilt object to another.
 */
#include "app/scenes.h"

#include "app/launch/application_launch_screen.h"
#include "app/loading/game_loader.h"
#include "app/loading/loading_screen.h"
#include "app/project_services.h"
#include "economy/game_launcher.h"
#include "economy/game_shop_service.h"
#include "engine/game_exit_service.h"
#include "engine/game_starter.h"
#include "engine/game_state_machine.h"
#include "engine/scene_graph_service.h"
#include "engine/state_factory.h"
#include "game_ui/game_screen.h"
#include "lobby/lobby_scene.h"
#include "userdata/inventory_service.h"
#include "userdata/player_data_service.h"
#include "wardrobe/dressing_services.h"

namespace dogear {
namespace {

// In each scene, the order of the members is their order of creation.

class LaunchScene final : public Scene {
public:
    // The body runs once all members are built, so the screen gets a finished `launcher`.
    explicit LaunchScene(ProjectServices& project) : Scene(project.runtime), project(project) {
        GetCanvas().Add<ApplicationLaunchScreen>(launcher);
    }

private:
    // Comes first because the initialiser of `launcher` reads this member.
    ProjectServices& project;
    // `launcher` takes this helper, so it has to stay above it. The scope comes from the base
    // class, which is built before any member.
    LaunchRoutineHelper routineHelper{GetScope()};
    // Designated initialisers must keep the order in which the struct declares its fields, so a
    // new service goes in at its place there, not at the end.
    GameLauncher launcher{{
        .runtime = project.runtime,
        .userDataService = project.userDataService,
        .sceneRouter = project.sceneRouter,
        .startStorySetter = {project.userDataService, project.settings.build, project.galleryContentData},
        .integrationContainer = project.integrationContainer,
        .analyticsService = project.analyticsService,
        .launchRoutineHelper = routineHelper,
        .realTimeService = project.realTimeService,
        .freeKeyService = project.freeKeyService,
        .localNotificationService = project.localNotificationService,
    }};
};

// Keeps no reference to the project: the constructor passes on the services that the loader and
// the screen need.
class LoadingScene final : public Scene {
public:
    explicit LoadingScene(ProjectServices& project)
        : Scene(project.runtime),
          routineHelper(GetScope()),
          gameLoader(project.sceneRouter, routineHelper, project.storiesContainer) {
        GetCanvas().Add<LoadingScreen>(gameLoader, project.userDataService, project.galleryContentData);
    }

private:
    // Must stay above `gameLoader`, whose constructor is given it.
    LoadingRoutineHelper routineHelper;
    GameLoader gameLoader;
};

// Has no wiring in its constructor: the initialisers beside the members build the whole graph of
// services, and play begins later, in `OnFirstFrame`.
class GameScene final : public Scene {
public:
    explicit GameScene(ProjectServices& project) : Scene(project.runtime), project(project) {}

    // Starting here and not in the constructor means that the whole scene is built before the
    // first state can run.
    void OnFirstFrame() override { starter.Start(); }

private:
    // Each member is built from those above it only. The state machine and the exit service need each other: the
    // exit service, which the states use too, comes first, and the machine hears it.
    ProjectServices& project;
    // This and `stories` are short names for the project's own objects, so what the scene changes
    // through them outlasts it.
    UserDataService& userDataService = project.userDataService;
    StoriesContainer& stories = project.storiesContainer;

    GameScreen screen{GetCanvas(), {.userDataService = userDataService, .storiesContainer = stories}};
    // Refers to what `screen` gives out, so it is valid only while `screen` is.
    GameUiServiceLocator& views = screen.Views();

    // This and the next two work on the same user data and stories, so they share one state of the
    // saved game.
    SceneGraphService sceneGraphService{userDataService, stories};
    PlayerDataService playerDataService{userDataService, stories};
    InventoryService inventoryService{userDataService, stories};
    GameShopService gameShopService{
        inventoryService,
        project.GetBonusService(),
        project.analyticsService,
        project.shopService,
    };
    // Takes the player data and the shop from above, so it can't move over either.
    DressingServices dressing{
        screen,          project.dressingCategorySettings, userDataService, playerDataService,
        gameShopService, project.analyticsService,
    };
    GameExitService exitService{
        views,
        userDataService,
        project.GetBonusService(),
        project.sceneRouter,
        project.galleryContentData,
        sceneGraphService,
    };
    // The first group is the views, analytics, user data and scope; the second is the services of
    // the game. A service that a new state needs is added to the second and must be declared above
    // this member.
    StateFactory stateFactory{
        {
            .views = views,
            .analyticsService = project.analyticsService,
            .userDataService = userDataService,
            .scope = GetScope(),
        },
        {
            .galleryContentData = project.galleryContentData,
            .storiesContainer = stories,
            .rateUsService = project.rateUsService,
            .playerDataService = playerDataService,
            .inventoryService = inventoryService,
            .dressing = dressing,
            .gameShopService = gameShopService,
            .exitService = exitService,
        },
    };
    // Destroyed before the factory, the exit service and the views that it was given, as it is
    // declared after them.
    GameStateMachine stateMachine{GetScope(), sceneGraphService, stateFactory, exitService, views};
    GameUiStarter uiStarter{views, userDataService};
    // Last, since it takes the state machine and the `uiStarter` as well as the services.
    GameStarter starter{playerDataService, sceneGraphService, stateMachine, exitService, inventoryService, uiStarter};
};

}  // namespace

std::unique_ptr<Scene> MakeLaunchScene(ProjectServices& project) {
    return std::make_unique<LaunchScene>(project);
}

std::unique_ptr<Scene> MakeLoadingScene(ProjectServices& project) {
    return std::make_unique<LoadingScene>(project);
}

std::unique_ptr<Scene> MakeGameScene(ProjectServices& project) {
    return std::make_unique<GameScene>(project);
}

std::unique_ptr<Scene> MakeLobbyScene(ProjectServices& project) {
    // The bonus service is got through a call, unlike the others, which are read as fields of the
    // project.
    const LobbyServices services{
        .settings = project.settings,
        .galleryContentData = project.galleryContentData,
        .storiesContainer = project.storiesContainer,
        .userDataService = project.userDataService,
        .sceneRouter = project.sceneRouter,
        .analyticsService = project.analyticsService,
        .notificationService = project.localNotificationService,
        .shopService = project.shopService,
        .freeKeyService = project.freeKeyService,
        .bonusService = project.GetBonusService(),
        .links = project.device.links,
    };
    return std::make_unique<LobbyScene>(project.runtime, services);
}

}  // namespace dogear
