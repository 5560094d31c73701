/*
 * Keeps the player's saved record together: the wallet, bonus and settings parts, one progress
 * record per story, bookmarks, and the active and current story ids. Parts are linked with
 * `Enclose`, so a change inside one is reported as a change of the whole. Other edits report
 * through `MarkChanged`, except bookmarks, which raise an event of their own. Records read from a
 * text arrive unlinked and need `SubscribeAllForChange` before play changes them.
 */
#include "userdata/user_data.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "content/find_first.h"

namespace dogear {

UserData::UserData(int keys, int diamonds, DateTime currentDate) : walletData(keys, diamonds), bonusData(currentDate) {
    Enclose(walletData, bonusData, generalData, rateUsData, notificationData, freeKeyData);
}

void UserData::SubscribeAllForChange() {
    for (auto& progress : storiesInProgress) Enclose(progress);
}

bool UserData::IsContainsStory(std::string_view storyId) const {
    return FindFirst(storiesInProgress, storyId, &StoryProgressData::GetStoryId) != nullptr;
}

StoryProgressData* UserData::GetStoryProgress(std::string_view storyId) {
    return FindFirst(storiesInProgress, storyId, &StoryProgressData::GetStoryId);
}

void UserData::AddStoryProgressIfNeeded(const StoryDetailsData& storyDetails) {
    AddStoryProgressIfNeeded(std::span(&storyDetails, 1));
}

void UserData::AddStoryProgressIfNeeded(std::span<const StoryDetailsData> stories) {
    if (AddMissingStories(stories) > 0) MarkChanged();
}

void UserData::RestoreStoriesAsNew(std::span<const StoryDetailsData> stories) {
    std::unordered_map<std::string_view, const StoryDetailsData*> listed;
    // If two listed stories share an id, `emplace` keeps the first, the same one that
    // `AddMissingStories` would add.
    for (const auto& story : stories) listed.emplace(story.Id(), &story);
    for (auto& progress : storiesInProgress) {
        const auto story = listed.find(progress.GetStoryId());
        if (story != listed.end() && !progress.IsAsNew()) progress.TakeForNewIfLike(StoryProgressData(*story->second));
    }
    // The returned count is dropped on purpose: restoring is not a change, so `MarkChanged` is not
    // called here.
    AddMissingStories(stories);
}

size_t UserData::AddMissingStories(std::span<const StoryDetailsData> stories) {
    // A catalogue may list thousands, so each is looked for once among those known before.
    std::unordered_set<std::string_view> known;
    for (const auto& progress : storiesInProgress) known.insert(progress.GetStoryId());
    const size_t knownCount = storiesInProgress.size();
    for (const auto& story : stories) {
        // The insert fails for an id already recorded and for one repeated in the list, so with
        // "a" recorded, the list "a", "b", "b" adds one record. Growing a deque at its end leaves
        // pointers to earlier records valid.
        if (known.insert(story.Id()).second) Enclose(storiesInProgress.emplace_back(story));
    }
    return storiesInProgress.size() - knownCount;
}

StoryProgressData* UserData::GetActiveStoryProgress() {
    // An id being set doesn't prove that the story has a record, so the result can still be null.
    return IsActiveStoryExist() ? GetStoryProgress(activeStoryId) : nullptr;
}

StoryProgressData* UserData::GetCurrentStory() {
    return IsCurrentStoryExist() ? GetStoryProgress(currentStory) : nullptr;
}

void UserData::SetCurrentStoryId(const std::string& storyId) {
    // Stored before the event, so that a listener asking for the current story gets the new one.
    currentStory = storyId;
    OnCurrentStoryChanged.Raise(storyId);
    MarkChanged();
}

bool UserData::IsBookmark(std::string_view storyId) const {
    return std::ranges::find(bookmarks, storyId) != bookmarks.end();
}

void UserData::AddBookmark(const std::string& storyId) {
    if (IsBookmark(storyId)) return;
    bookmarks.push_back(storyId);
    MarkBookmarkChanged(storyId);
}

void UserData::RemoveBookmark(const std::string& storyId) {
    // `std::erase` returns how many it removed; removing a story that isn't bookmarked raises no
    // event and so causes no save.
    if (std::erase(bookmarks, storyId) > 0) MarkBookmarkChanged(storyId);
}

Subscription UserData::AddOnBookmarkChange(std::function<void(const std::string&)> callback) {
    return onBookmarkChange.Subscribe(std::move(callback));
}

}  // namespace dogear
