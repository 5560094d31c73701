#pragma once

#include <functional>

#include "app/options.h"
#include "app/project_services.h"
#include "host/stand_ins/stand_ins.h"
#include "host/storage/data_folder.h"
#include "host/storage/file_preferences.h"

namespace dogear {

/// What the game reads from the disk before it shows anything. Throws, with words for the player, if it can't start.
struct Installation {
    explicit Installation(const Options& options);
    /// With content read by `readContent`, from the same options. Whatever stops the start, such as a mistake in the
    /// stories or a data folder that can't be used, is logged as an error and then also shown on the desktop, since a
    /// player who starts the game from a menu never sees what it writes to a terminal. Then it is rethrown.
    Installation(const Options& options, const std::function<Content()>& readContent, const Desktop& desktop = {});

    Options options;
    Content content;  ///< First: content that can't be used stops the start before the saved game is touched.
    /// Not content: the game's own, from its assets.
    DressingCategorySettings dressingCategorySettings = DressingCategorySettings::Read(options.assetsFolder);
    DataFolder dataFolder;
    FilePreferences preferences;
};

/// The whole game, for one run. Its owner supplies the screen and the clock, and runs the frames.
class Application {
public:
    Application(Installation& installation, const IClock& clock, IDisplay& display, IKeyboard& keyboard,
                Desktop desktop);
    ~Application();

    /// Opens the launch scene.
    void Start();

    [[nodiscard]] Runtime& GetRuntime() { return runtime; }
    [[nodiscard]] StandIns& GetStandIns() { return standIns; }
    [[nodiscard]] ProjectServices& Services() { return services; }

private:
    Runtime runtime;
    StandIns standIns;
    ProjectServices services;
};

}  // namespace dogear
