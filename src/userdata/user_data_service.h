#pragma once

#include <optional>
#include <string>

#include "platform/core/clock.h"
#include "platform/device/preferences.h"
#include "userdata/user_data.h"
#include "userdata/user_data_json.h"

namespace dogear {

/// What a new player starts with.
namespace UserWalletCreateHelper {

[[nodiscard]] constexpr int GetStartKeys() {
    return 2;
}
[[nodiscard]] constexpr int GetStartDiamonds() {
    return 65;
}

}  // namespace UserWalletCreateHelper

/// Owns the saved game: reads it at launch and writes all of it to the preferences after every change.
class UserDataService {
public:
    static constexpr const char* UserDataKey = "UserDataKey";
    /// In bytes. A saved game fills a small part of it; a longer text is taken for one that can't be read, rather
    /// than spend minutes and gigabytes on reading it at every launch.
    static constexpr size_t LongestSavedText = size_t{16} << 20;

    /// `clock` dates a new record, and each save with the latest time known: the game's, once a time server can have
    /// answered, so that a device clock set back dates nothing early.
    UserDataService(IPreferences& preferences, const IClock& clock) : preferences(preferences), clock(clock) {}

    /// Once per run. A saved text that can't be read, or is longer than `LongestSavedText`, is kept as
    /// "UserDataKey.unreadable-N", and a new game begins.
    void LoadUserData();
    /// Throws before `LoadUserData`.
    [[nodiscard]] UserData& GetUserData() { return userData.value(); }
    /// For the game scene, which can't do without it: throws if no story is active.
    [[nodiscard]] StoryProgressData& ActiveProgress();

    void SetActiveStory(const std::string& storyId) { GetUserData().SetActiveStoryId(storyId); }
    void SetCurrentStory(const std::string& storyId) { GetUserData().SetCurrentStoryId(storyId); }
    /// Does nothing for a story without progress.
    void ResetStory(const StoryDetailsData& storyDetails);
    /// Does nothing for a story without progress.
    void ResetChapter(const std::string& storyId, const std::string& chapterId);

private:
    [[nodiscard]] bool TryRead();
    void CreateUserData();
    void KeepUnreadable(const std::string& text);
    void Save();

    IPreferences& preferences;
    const IClock& clock;
    std::optional<UserData> userData;
    std::optional<UserDataWriter> writer;
    Subscriptions subscriptions;
};

}  // namespace dogear
