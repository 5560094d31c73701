/*
 * Sets up saved data over the ferry content, with preferences in memory and a virtual clock, but
 * without a runtime or a screen.
 */
#pragma once

#include "content/content.h"
#include "support/ferry_folder.h"
#include "support/memory_preferences.h"
#include "support/start_time.h"
#include "userdata/user_data_service.h"

namespace dogear {

/// A new player who has just opened the ferry story.
struct SavedGame {
    // The order matters: the data is loaded first, then progress for ferry is added, and only then
    // is ferry made active.
    SavedGame() {
        service.LoadUserData();
        Data().AddStoryProgressIfNeeded(Details());
        service.SetActiveStory("ferry");
    }

    [[nodiscard]] UserData& Data() { return service.GetUserData(); }
    [[nodiscard]] StoryProgressData& Progress() { return service.ActiveProgress(); }
    [[nodiscard]] GameProgressData& InStory() { return Progress().GetGameProgressData(); }
    [[nodiscard]] const StoryDetailsData& Details() const { return *content.gallery.GetStoryDetails("ferry"); }

    /// How often the game is saved while `change` runs.
    int SavesOf(const std::function<void()>& change) const {
        // Counts calls of `SetString`, so a flush alone adds nothing.
        const int before = preferences.writes;
        change();
        return preferences.writes - before;
    }

    // Members are built in this order: the folder is written before its content is loaded, and the
    // service comes after the preferences and clock it is given.
    FerryFolder folder;
    Content content = LoadContent(folder.Path());
    VirtualClock clock{StartTime()};
    MemoryPreferences preferences;
    UserDataService service{preferences, clock};
};

}  // namespace dogear
