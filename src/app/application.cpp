#include "app/application.h"

#include "app/overlay/debug_gui.h"
#include "app/overlay/saving_notice.h"
#include "app/scenes.h"
#include "services/scenes/scene_names.h"

namespace dogear {

Installation::Installation(const Options& options) : Installation(options, LoadContent(options.contentFolder)) {}

Installation::Installation(const Options& options, Content content, const Desktop& desktop) try
    : options(options),
      content(std::move(content)),
      dataFolder(options.dataFolder.empty() ? DataFolder::DefaultPath() : options.dataFolder),
      preferences(dataFolder.PreferencesPath()) {
} catch (const StorageError& failure) {
    if (desktop.showError) desktop.showError(StartFailureTitle, failure.what());
    // Rethrown at the end of this block, as every failure of a constructor is.
}

Application::Application(Installation& installation, const IClock& clock, IDisplay& display, IKeyboard& keyboard,
                         Desktop desktop)
    : runtime(clock, display, keyboard, installation.preferences, installation.options.assetsFolder),
      standIns(installation.dataFolder.Path(), clock, runtime, std::move(desktop)),
      services(runtime, standIns.AsDevice(installation.options.platform, installation.preferences),
               installation.content, installation.dressingCategorySettings) {
    SceneManager& scenes = runtime.Scenes();
    scenes.Register(SceneNames::LaunchScene, [this] { return MakeLaunchScene(services); });
    scenes.Register(SceneNames::LoadingScene, [this] { return MakeLoadingScene(services); });
    scenes.Register(SceneNames::GameScene, [this] { return MakeGameScene(services); });
    scenes.Register(SceneNames::LobbyScene, [this] { return MakeLobbyScene(services); });

    runtime.AddOverlay().Add<SavingNotice>(runtime.OnSavingFailed);
    if (services.settings.build.IsDev) {
        runtime.AddOverlay().Add<DebugGui>(services.userDataService, services.galleryContentData);
    }
}

Application::~Application() {
    runtime.Shutdown();
}

void Application::Start() {
    runtime.Start(SceneNames::LaunchScene);
}

}  // namespace dogear
