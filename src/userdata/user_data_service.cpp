/*
 * Loads the saved record from the preferences once, then writes it back whenever it reports a
 * change. A missing or unreadable text leads to a new record, which is saved at once. Only after
 * that are the two change events subscribed, both leading to `Save`. The writer refers to the
 * record, so the two are always made together.
 */
#include "userdata/user_data_service.h"

#include <stdexcept>

#include "platform/core/log.h"

namespace dogear {
namespace {

/// Of a saved text that can't be read: enough to tell what it is.
constexpr size_t LoggedCharacters = 200;

/// Its first `count` characters of UTF-8, cut only before the first byte of one.
std::string_view Beginning(std::string_view text, size_t count) {
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        // Continuation bytes have the form 10xxxxxx and aren't counted. With `count` 2, "aéb" is
        // cut at index 3, before "b", as "é" takes two bytes; a text of exactly two characters is
        // returned whole.
        if (startsCharacter && characters++ == count) return text.substr(0, i);
    }
    return text;
}

}  // namespace

void UserDataService::LoadUserData() {
    if (userData) {
        Log::Error("UserDataService, LoadUserData: Trying to load UserData when UserData alreadyexist");
        return;
    }
    if (!TryRead()) {
        CreateUserData();
        Save();
    }
    // Bookmarks don't raise the general change event, so they need this second subscription to be
    // saved.
    subscriptions += userData->AddOnChange([this] { Save(); });
    subscriptions += userData->AddOnBookmarkChange([this](const std::string&) { Save(); });
}

StoryProgressData& UserDataService::ActiveProgress() {
    auto* progress = GetUserData().GetActiveStoryProgress();
    if (!progress) throw std::runtime_error("UserDataService, ActiveProgress: There is no active story");
    return *progress;
}

void UserDataService::ResetStory(const StoryDetailsData& storyDetails) {
    if (auto* progress = GetUserData().GetStoryProgress(storyDetails.Id())) progress->ResetStory(storyDetails);
}

void UserDataService::ResetChapter(const std::string& storyId, const std::string& chapterId) {
    if (auto* progress = GetUserData().GetStoryProgress(storyId)) progress->ResetChapter(chapterId);
}

bool UserDataService::TryRead() {
    const std::string text = preferences.GetString(UserDataKey);
    if (text.empty()) return false;

    // The reader fills an existing record. If it fails halfway, `LoadUserData` replaces that
    // record with another new one.
    CreateUserData();
    // The length is checked first, so that an overlong text is never parsed.
    if (text.size() > LongestSavedText || !ReadUserData(text, *userData)) {
        Log::Error("UserDataService, Load: Can't deserialize json '{}' ({} bytes)", Beginning(text, LoggedCharacters),
                   text.size());
        KeepUnreadable(text);
        return false;
    }
    // The reader puts stories straight into the list, unlinked; without this, progress in them
    // would not trigger a save.
    userData->SubscribeAllForChange();
    return true;
}

void UserDataService::CreateUserData() {
    userData.emplace(UserWalletCreateHelper::GetStartKeys(), UserWalletCreateHelper::GetStartDiamonds(),
                     clock.UtcNow());
    // A new writer also drops the story texts kept for the record before it.
    writer.emplace(*userData);
}

void UserDataService::KeepUnreadable(const std::string& text) {
    // Takes the first free number: with "unreadable-1" in use, the text goes to "unreadable-2",
    // and earlier copies stay untouched.
    const auto keyOf = [](int number) { return fmt::format("{}.unreadable-{}", UserDataKey, number); };
    int number = 1;
    while (!preferences.GetString(keyOf(number)).empty()) ++number;
    preferences.SetString(keyOf(number), text);
    // The copy has to be on the disk before the new record can take the original's place.
    preferences.Flush();
}

void UserDataService::Save() {
    // This reports no change, so it can't call `Save` again from within itself.
    userData->KeepLatestKnownTime(clock.UtcNow());
    preferences.SetString(UserDataKey, writer->Write());
}

}  // namespace dogear
