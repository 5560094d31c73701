#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "userdata/bonus_data.h"
#include "userdata/free_key_user_data.h"
#include "userdata/general_data.h"
#include "userdata/notification_data.h"
#include "userdata/rate_us_data.h"
#include "userdata/saved_date.h"
#include "userdata/story_progress_data.h"
#include "userdata/wallet_data.h"

namespace dogear {

/// The saved game. Every record that it hands out stays valid as long as it does.
class UserData final : public SavedRecord {
public:
    UserData(int keys, int diamonds, DateTime currentDate);

    /// Links the stories that were just read from a saved text, so that their changes are saved too.
    void SubscribeAllForChange();

    [[nodiscard]] WalletData& GetWalledData() { return walletData; }
    [[nodiscard]] BonusData& GetBonusData() { return bonusData; }
    [[nodiscard]] GeneralData& GetGeneralData() { return generalData; }
    [[nodiscard]] RateUsData& GetRateUsData() { return rateUsData; }
    [[nodiscard]] NotificationData& GetNotificationData() { return notificationData; }
    [[nodiscard]] FreeKeyUserData& FreeKeyData() { return freeKeyData; }

    [[nodiscard]] bool HasAnyProgress() const { return !storiesInProgress.empty(); }
    [[nodiscard]] bool IsContainsStory(std::string_view storyId) const;
    [[nodiscard]] StoryProgressData* GetStoryProgress(std::string_view storyId);
    void AddStoryProgressIfNeeded(const StoryDetailsData& storyDetails);
    /// However many of them are new, it is one change.
    void AddStoryProgressIfNeeded(std::span<const StoryDetailsData> stories);
    /// Right after reading, for the stories that the catalogue lists: makes again those that the saved text left out
    /// for being as new, and takes those of an older text that are as new for such. It changes nothing that is saved.
    void RestoreStoriesAsNew(std::span<const StoryDetailsData> stories);

    // The active story is the one being played; there is none in the lobby.
    [[nodiscard]] bool IsActiveStoryExist() const { return !activeStoryId.empty(); }
    [[nodiscard]] StoryProgressData* GetActiveStoryProgress();
    void SetActiveStoryId(std::string storyId) { Store(activeStoryId, std::move(storyId)); }
    void ClearActiveStory() { SetActiveStoryId({}); }

    // The current story is the one last chosen for play.
    [[nodiscard]] bool IsCurrentStoryExist() const { return !currentStory.empty(); }
    [[nodiscard]] StoryProgressData* GetCurrentStory();
    void SetCurrentStoryId(const std::string& storyId);

    /// Story ids, in the order of adding.
    [[nodiscard]] std::vector<std::string> Bookmarks() const { return bookmarks; }
    [[nodiscard]] bool IsBookmark(std::string_view storyId) const;
    void AddBookmark(const std::string& storyId);
    void RemoveBookmark(const std::string& storyId);
    void SetBookmark(const std::string& storyId, bool isOn) { isOn ? AddBookmark(storyId) : RemoveBookmark(storyId); }
    /// Bookmarks report here, with the story's id, and not to `AddOnChange`.
    Subscription AddOnBookmarkChange(std::function<void(const std::string&)> callback);

    Event<const std::string&> OnCurrentStoryChanged;  ///< The story's id, before it is saved.

    /// The latest time that the game has known, by the time that the economy goes by; none in a save from before it
    /// was kept.
    [[nodiscard]] std::optional<DateTime> LatestKnownTime() const { return DateOf(latestKnownTime); }
    /// Moves it on to `now` if that is later. It is no change of its own: it goes with the next save.
    void KeepLatestKnownTime(DateTime now) {
        if (!latestKnownTime || latestKnownTime->Date() < now) latestKnownTime = SavedDate(now);
    }

    static void VisitFields(auto& self, auto& visit) {
        visit("walletData", self.walletData);
        visit("bonusData", self.bonusData);
        visit("storiesInProgress", self.storiesInProgress);
        visit("bookmarks", self.bookmarks);
        visit("activeStoryId", self.activeStoryId);
        visit("currentStory", self.currentStory);
        visit("generalData", self.generalData);
        visit("rateUsData", self.rateUsData);
        visit("notificationData", self.notificationData);
        visit("freeKeyData", self.freeKeyData);
        visit("latestKnownTime", self.latestKnownTime);
    }

private:
    /// Gives each of these stories that has no record a new one, silently, and tells how many there were.
    size_t AddMissingStories(std::span<const StoryDetailsData> stories);
    void MarkBookmarkChanged(const std::string& storyId) { onBookmarkChange.Raise(storyId); }

    WalletData walletData;
    BonusData bonusData;
    std::deque<StoryProgressData> storiesInProgress;
    std::vector<std::string> bookmarks;
    std::string activeStoryId;
    std::string currentStory;
    GeneralData generalData;
    RateUsData rateUsData;
    NotificationData notificationData;
    FreeKeyUserData freeKeyData;
    std::optional<SavedDate> latestKnownTime;

    Event<const std::string&> onBookmarkChange;
};

}  // namespace dogear
