#include "app/application.h"

#include <fmt/format.h>

#include "app/overlay/debug_gui.h"
#include "app/overlay/saving_notice.h"
#include "app/scenes.h"
#include "content/words.h"
#include "platform/core/log.h"
#include "services/scenes/scene_names.h"
#include "widgets/theme.h"

namespace dogear {
namespace {

/// The first mistake, how many there are, and where all are listed: the whole list may run to hundreds of lines.
std::string DescribeMistakes(const ContentError& mistakes, const Options& options) {
    const std::vector<std::string>& lines = mistakes.Lines();
    const std::string folder = mistakes.Folder().string();
    std::string remedy;
    if (mistakes.Folder() != options.contentFolder) {
        remedy = Words::ReinstallToMend;
    } else if (options.contentFolder == Options().contentFolder) {
        remedy = Words::CheckListsTheMistakes;
    } else {
        remedy = Words::CheckListsTheMistakesIn(folder);
    }
    return fmt::format("{}:\n\n{}\n\n{}", Words::MistakesIn(lines.size(), folder), lines.front(), remedy);
}

}  // namespace

Installation::Installation(const Options& options)
    : Installation(options, [&options] { return LoadContent(options.contentFolder); }) {}

Installation::Installation(const Options& options, const std::function<Content()>& readContent,
                           const Desktop& desktop) try
    : options(options),
      content(readContent()),
      dataFolder(options.dataFolder.empty() ? DataFolder::DefaultPath() : options.dataFolder),
      preferences(dataFolder.PreferencesPath()) {
} catch (const std::exception& failure) {
    const auto* mistakes = dynamic_cast<const ContentError*>(&failure);
    const bool isListed = mistakes && !mistakes->Lines().empty();
    // Logged before the box opens, since the box waits for the player: a game that is stopped meanwhile, as logging out
    // of the desktop stops it, has still said why it could not start.
    if (isListed) {
        for (const std::string& line : mistakes->Lines()) Log::Write(LogLevel::Error, line);
    } else {
        Log::Write(LogLevel::Error, failure.what());
    }
    if (desktop.showError) {
        desktop.showError(Words::CannotStart, isListed ? DescribeMistakes(*mistakes, options) : failure.what());
    }
    // Rethrown at the end of this block, as every failure of a constructor is.
}

Application::Application(Installation& installation, const IClock& clock, IDisplay& display, IKeyboard& keyboard,
                         Desktop desktop)
    : runtime(clock, display, keyboard, installation.preferences, installation.options.assetsFolder),
      standIns(installation.dataFolder.Path(), clock, runtime, std::move(desktop)),
      services(runtime, standIns.AsDevice(installation.options.platform, installation.preferences),
               installation.content, installation.dressingCategorySettings) {
    runtime.GetGraphics().KeepShape(Theme::WidestScreen, Theme::Surround);
    SceneManager& scenes = runtime.Scenes();
    scenes.Register(SceneNames::LaunchScene, [this] { return MakeLaunchScene(services); });
    scenes.Register(SceneNames::LoadingScene, [this] { return MakeLoadingScene(services); });
    scenes.Register(SceneNames::GameScene, [this] { return MakeGameScene(services); });
    scenes.Register(SceneNames::LobbyScene, [this] { return MakeLobbyScene(services); });

    runtime.AddOverlay().Add<SavingNotice>(runtime.OnSavingFailed);
    if (services.settings.build.IsDev) {
        runtime.AddOverlay().Add<DebugGui>(services.settings.build, services.userDataService,
                                           services.galleryContentData);
    }
}

Application::~Application() {
    runtime.Shutdown();
}

void Application::Start() {
    runtime.Start(SceneNames::LaunchScene);
}

}  // namespace dogear
