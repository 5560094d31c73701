/*
 * Keeps its own account of keys and diamonds from the game's analytics events, and throws when the
 * wallet disagrees with it or the saved text lags behind the game's data. Check first books the
 * events in order, which tests payments on the way, and then compares the balances and the text.
 * The place is remembered last, so that payments are judged against the place before the command.
 */
#include "monkey/auditor.h"

#include <fmt/core.h>

#include "lobby/popups/restart_chapter_view.h"
#include "monkey/patient_player.h"
#include "pilot/pilot.h"
#include "services/analytics/analytics_vocabulary.h"

namespace dogear {
namespace {

void Require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

void CheckLogLine(const std::string& level, const std::string& text) {
    Require(level == "info" || IsExpectedComplaint(text), fmt::format("Logged as {}: {}", level, text));
}

bool Owns(StoryProgressData& progress, const std::string& outfitId) {
    return std::ranges::any_of(progress.GetGameProgressData().GetInventoryData().GetClothes(),
                               [&](const auto& item) { return item.GetItemId() == outfitId && item.GetIsBought(); });
}

}  // namespace

bool IsExpectedComplaint(const std::string& logLine) {
    return logLine.starts_with("StoryData, GetNextChapter") || logLine.starts_with("DebugGui");
}

void CheckReadsBack(const std::string& savedText) {
    UserData copy(0, 0, DateTime());
    Require(ReadUserData(savedText, copy), "The saved text can't be read: " + savedText);
    // Writing the copy out again exposes a field that reading lost or changed without failing.
    Require(UserDataWriter(copy).Write() == savedText, "The saved text reads back as another: " + savedText);
}

Auditor::Auditor(Pilot& pilot)
    : pilot(pilot),
      keys(UserWalletCreateHelper::GetStartKeys()),
      diamonds(UserWalletCreateHelper::GetStartDiamonds()) {}

void Auditor::Check() {
    for (const nlohmann::json& event : pilot.TakeEvents()) {
        if (event["kind"] == "log") CheckLogLine(event["level"], event["text"]);
        if (event["kind"] == "analytics") Book(event["name"], event["data"]);
    }
    CheckBalances();
    CheckSavedText();
    place = PlaceOf(pilot);
}

void Auditor::Book(const std::string& eventName, const nlohmann::json& data) {
    // The value is added as it comes, so a payment must be negative: 5 keys and a value of -1
    // leave 4.
    if (eventName == "key_currency" || eventName == "hard_currency") {
        (eventName == "key_currency" ? keys : diamonds) += data["value"].get<int>();
        if (data["category"] != CategoryName::Bonus) CheckPayment(data);
    } else if (eventName == "restart_window" && data["result"] == StoryRestartResult::RestartChapter) {
        // No currency event tells of this price, so it is taken off here.
        keys -= RestartChapterView::RestartChapterPrice;
    } else if (eventName == "restart_window" && data["result"] == StoryRestartResult::RestartStory) {
        const std::string story = data["story_name"].get<std::string>() + '/';
        // A restarted story's chapters may be paid for again, while its outfits stay in their set.
        // The slash keeps story "1" from clearing the chapters of "10".
        std::erase_if(chapters, [&story](const std::string& chapter) { return chapter.starts_with(story); });
    }
    Require(keys >= 0 && diamonds >= 0, "A balance is negative after " + data.dump());
}

void Auditor::CheckPayment(const nlohmann::json& data) {
    // A tap takes effect in the last frame of its command, so this is what a kill would now leave on the disk.
    const std::string storyId = data["story_name"];
    const std::string item = data["item_id"];
    StoryProgressData& progress = *Saved().GetStoryProgress(storyId);

    if (data["category"] == CategoryName::LevelOption || data["category"] == CategoryName::Reward) {
        // Here place is still that of the last check, so the story must have moved on from it
        // unless the chapter has been read to its end.
        Require(PlaceOf(pilot) != place || progress.GetCurrentChapterRead(),
                "Money moved, and the place is still " + place);
    } else if (data["category"] == CategoryName::BuyClothes) {
        Require(Owns(progress, item), "An outfit was paid for and is not saved as owned: " + item);
        Require(outfits.insert(storyId + '/' + item).second, "An outfit was paid for twice: " + item);
    } else {
        // Whatever category is left counts as the price of a chapter.
        Require(Saved().GetActiveStoryProgress() == &progress, "A chapter was paid for and not begun: " + item);
        Require(chapters.insert(storyId + '/' + item).second, "A chapter was paid for twice: " + item);
    }
}

void Auditor::CheckBalances() {
    const WalletData& wallet = Saved().GetWalledData();
    // A change that raised no event shows here, since the account holds only what was booked.
    Require(wallet.GetKeys() == keys && wallet.GetDiamonds() == diamonds,
            fmt::format("The wallet holds {} keys and {} diamonds, and the events account for {} and {}",
                        wallet.GetKeys(), wallet.GetDiamonds(), keys, diamonds));
}

void Auditor::CheckSavedText() {
    const std::string text = pilot.Services().device.preferences.GetString(UserDataService::UserDataKey);
    Require(text == UserDataWriter(Saved()).Write(), "A change is missing from the saved text: " + text);
    // Reading back is left out while the text is the same as at the last check.
    if (std::exchange(checkedText, text) != text) CheckReadsBack(text);
}

UserData& Auditor::Saved() const {
    return pilot.Services().userDataService.GetUserData();
}

}  // namespace dogear
