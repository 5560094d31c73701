/*
 * Pins down the text in which a player's data are saved: what it holds, what is read from an old,
 * odd or broken one, and when it is written. A Launch puts a text into preferences held in memory
 * and lets a UserDataService load it; the tests then look at the data, the text saved after a
 * change and the number of writes. To play a second run, a test gives the text of one Launch to
 * another. Each clock starts at Noon, so the texts of separate launches can be compared as they
 * are.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/captured_log.h"
#include "support/saved_game.h"
#include "support/start_time.h"
#include "support/time_zone.h"

namespace dogear {
namespace {

using nlohmann::ordered_json;
using testing::ElementsAre;

const DateTime Noon = StartTime();

/// A launch that finds `text` saved.
struct Launch {
    // The others go in first, so text wins if they have UserDataKey too. The map is filled
    // directly, before the service loads, so that writes counts only what the service saves.
    explicit Launch(const std::string& text, std::map<std::string, std::string> others = {}) {
        preferences.texts = std::move(others);
        preferences.texts["UserDataKey"] = text;
        service.LoadUserData();
    }

    UserData& Data() { return service.GetUserData(); }
    std::string Text() const { return preferences.GetString("UserDataKey"); }

    VirtualClock clock{Noon};
    MemoryPreferences preferences;
    UserDataService service{preferences, clock};
};

/// Every key, and none at its default.
constexpr const char* FullText = R"({
  "walletData": {"keys": 3, "diamonds": 2147483647},
  "bonusData": {
    "adsData": {"dates": [{"id": "slot", "dateString": "5252012370427387904"}]},
    "dailyCheckInData": {"dateString": "5252012370427387905"},
    "completeChapterCounterData": {"progressionIndex": 1, "numberOfTrackingActions": 2},
    "purchaseOutfitCounterData": {"progressionIndex": 3, "numberOfTrackingActions": 4}},
  "storiesInProgress": [{
    "storyId": "ferry", "chapterId": "two", "sceneId": "deck", "nodeId": "aboard", "isChapterRead": true,
    "gameProgressData": {
      "playerName": "Zoë \"\\\u0001", "backgroundId": "quay", "backgroundPosition": 0.3, "raceId": "White",
      "defaultLook": {"isSet": false, "hairStyleId": "a", "hairColorId": "b", "clothesId": "c"},
      "tempLook": {"isSet": true, "hairStyleId": "d", "hairColorId": "e", "clothesId": "f"},
      "forceLook": {"isSet": true, "hairStyleId": "g", "hairColorId": "h", "clothesId": "i"},
      "gameInventoryData": {
        "clothes": [{"itemId": "gown", "isBought": true}],
        "hairs": [{"itemId": "bob", "isBought": true, "boughtColors": ["Color2", "Color3"]}]},
      "isWardrobeButtonActive": true, "analyticsLevelName": "fog", "levelNumber": 5},
    "previousChapterLevelLastNumber": 6, "paidChapterIds": ["two"]}],
  "bookmarks": ["later", "ferry"], "activeStoryId": "ferry", "currentStory": "later",
  "generalData": {"sessionNumber": 7, "isFirstLaunch": false},
  "rateUsData": {"isCompleted": true, "wasShown": true, "shownSessionNumber": 8,
                 "nextAllowShowDate": "02/24/2030 13:00:05", "showNumber": 9},
  "notificationData": {"isNotificationsOn": false, "freeKeyDate": "-8583045684854775808"},
  "freeKeyData": {"dateString": "5252012370427387906"},
  "latestKnownTime": "5252012370427387907"})";

TEST(SavedText, EveryKeyIsReadAndWrittenBackInOrder) {
    Launch launch(FullText);
    EXPECT_EQ(launch.preferences.writes, 0);

    // One real change is needed to have the text written. As all else must match, a key that is
    // dropped, added, moved or put back to its default shows up.
    launch.service.ActiveProgress().GetGameProgressData().ForceLook().SetClothesId("gown");

    // ordered_json keeps the keys in the order of the text, where plain json would sort them, and
    // dump(2) indents by two spaces as the saved text does.
    auto expected = ordered_json::parse(FullText);
    expected["storiesInProgress"][0]["gameProgressData"]["forceLook"]["clothesId"] = "gown";
    EXPECT_EQ(launch.Text(), expected.dump(2));
    EXPECT_EQ(launch.preferences.writes, 1);
}

TEST(SavedText, ANewPlayerIsSavedAtOnceAndAbsentKeysTakeHerValues) {
    Launch fresh("");
    const auto saved = ordered_json::parse(fresh.Text());
    EXPECT_EQ(saved["walletData"].dump(), R"({"keys":2,"diamonds":65})");
    EXPECT_EQ(saved["bonusData"]["dailyCheckInData"]["dateString"], std::to_string(Noon.ToBinary()));
    EXPECT_EQ(saved["generalData"].dump(), R"({"sessionNumber":0,"isFirstLaunch":true})");
    EXPECT_EQ(saved["notificationData"].dump(), R"({"isNotificationsOn":true,"freeKeyDate":""})");

    // 9 - 7 gives the 2 keys of a new player, and both clocks stand at Noon, so the two texts are
    // equal only if the absent parts take a new player's values and the unknown key is not written
    // back.
    Launch sparse(R"({"walletData": {"keys": 9}, "fromTheFuture": [{}]})");
    sparse.Data().GetWalledData().AddKeyCurrency(-7);
    EXPECT_EQ(sparse.Text(), fresh.Text());
}

TEST(SavedText, AStorySavedBeforeThePaidChaptersWereListedHasPaidUpToWhereItStands) {
    SavedGame game;
    // Without paidChapterIds, what is paid is worked out from the chapter: standing at two means
    // one and two, and having read two does not yet pay for three.
    Launch launch(R"({"storiesInProgress": [{"storyId": "ferry", "chapterId": "two", "isChapterRead": true}]})");
    StoryProgressData& progress = *launch.Data().GetStoryProgress("ferry");
    const auto paid = [&] {
        std::string chapters;
        for (const auto* chapter : {"one", "two", "three", "gone"}) {
            if (progress.IsChapterPaid(game.Details(), chapter))
                chapters += std::string(chapters.empty() ? "" : " ") + chapter;
        }
        return chapters;
    };
    EXPECT_EQ(paid(), "one two");
    EXPECT_THAT(launch.Text(), testing::Not(testing::HasSubstr("paidChapterIds")));

    // The book restarts at chapter one, and what had been paid stays paid, also in the next run.
    progress.ResetStory(game.Details());
    EXPECT_EQ(paid(), "one two");
    // The story now stands at one, so only a list that was saved can tell that two is paid.
    Launch next(launch.Text());
    EXPECT_TRUE(next.Data().GetStoryProgress("ferry")->IsChapterPaid(game.Details(), "two"));
    EXPECT_FALSE(next.Data().GetStoryProgress("ferry")->IsChapterPaid(game.Details(), "three"));

    // A new story has paid for nothing, not even the chapter that it stands on.
    EXPECT_FALSE(game.Progress().IsChapterPaid(game.Details(), "one"));
}

TEST(SavedText, AChangeInOneStoryReachesThatStoryOnly) {
    Launch launch(R"({"storiesInProgress": [{"storyId": "a"}, {"storyId": "b"}]})");
    launch.Data().GetStoryProgress("a")->SetNodeId("first");
    launch.Data().GetStoryProgress("b")->GetGameProgressData().GetInventoryData().AddHair("bob", true);
    // Changed again after b, so the text of this story must be renewed although it was written
    // before, while that of b must keep its hair.
    launch.Data().GetStoryProgress("a")->SetNodeId("second");

    EXPECT_EQ(launch.Text(), UserDataWriter(launch.Data()).Write());
    EXPECT_EQ(Launch(launch.Text()).Data().GetStoryProgress("a")->GetNodeId(), "second");
}

// A story's field is written only by a change that is reported, else its kept text would be saved stale.
static_assert(!std::is_assignable_v<SavedField<int>&, int>);
// The dereferenced field must give read access only: with a plain reference, an assignment through
// it would compile and go unreported.
static_assert(!std::is_assignable_v<decltype(*std::declval<SavedField<std::string>&>()), std::string>);

TEST(SavedText, EveryChangeOfAStoryReachesItsKeptText) {
    SavedGame game;
    // The changes run in this order on one game and build on each other: the chapter restart goes
    // back from two, and the story restart comes last.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"chapter", [&] { game.Progress().SetChapterId("two"); }},
        {"scene", [&] { game.Progress().SetSceneId("deck"); }},
        {"node", [&] { game.Progress().SetNodeId("aboard"); }},
        {"levels",
         [&] {
             game.Progress().IncrementLevelNumber();
             game.Progress().IncrementLevelNumber();
         }},
        {"levels carried", [&] { game.Progress().SaveCurrentChapterLevelNumberToGlobal(); }},
        {"read", [&] { game.Progress().SetCurrentChapterRead(true); }},
        {"chapter restart", [&] { game.Progress().ResetChapter("one"); }},
        {"name", [&] { game.InStory().SetPlayerName("Robin"); }},
        {"race", [&] { game.InStory().SetRaceId("olive"); }},
        {"backdrop", [&] { game.InStory().SetBackgroundId("quay"); }},
        {"camera", [&] { game.InStory().SetBackgroundPosition(0.25f); }},
        {"wardrobe button", [&] { game.InStory().SetIsWardrobeButtonActive(true); }},
        {"level name", [&] { game.InStory().SetAnalyticsLevelName("fog"); }},
        {"look", [&] { game.InStory().TempLook().SetClothesId("gown"); }},
        {"look worn", [&] { game.InStory().TempLook().SetIsSet(true); }},
        {"outfit", [&] { game.InStory().GetInventoryData().AddClothes("gown", true); }},
        {"hair colour", [&] { game.InStory().GetInventoryData().AddHair("bob", false, "Color2"); }},
        {"stage cleared", [&] { game.InStory().ResetChapter(); }},
        {"story restart", [&] { game.Progress().ResetStory(game.Details()); }},
    };
    for (const auto& [name, change] : changes) {
        const std::string before = game.preferences.GetString("UserDataKey");
        change();
        const std::string after = game.preferences.GetString("UserDataKey");
        // The first check finds a change that was not saved or altered nothing; the second finds a
        // save made from an outdated story text.
        EXPECT_NE(after, before) << name;
        EXPECT_EQ(after, UserDataWriter(game.Data()).Write()) << name;
    }
}

TEST(SavedText, WhatJsonCannotHoldStillReadsBack) {
    SavedGame game;
    // The byte FF is not valid UTF-8 and comes back as the replacement character U+FFFD. JSON has
    // no NaN, and the position comes back as 0.
    game.InStory().SetPlayerName("A\xFF");
    game.InStory().SetBackgroundPosition(std::numeric_limits<float>::quiet_NaN());

    Launch next(game.preferences.GetString("UserDataKey"));
    EXPECT_EQ(next.service.ActiveProgress().GetGameProgressData().GetPlayerName(), "A\uFFFD");
    EXPECT_EQ(next.service.ActiveProgress().GetGameProgressData().GetBackgroundPosition(), 0);
}

TEST(SavedText, InstantsSurviveAJourneyAndTheRatingDateKeepsItsClockReading) {
    std::string text;
    {
        // The inner block puts this time zone away before the next one is set, so each launch runs
        // in its own.
        const TimeZone zone(TimeZone::Tokyo);
        Launch launch("");
        launch.Data().GetNotificationData().SetFreeKeyDate(Noon.ToLocalTime());
        launch.Data().FreeKeyData().SetDate(Noon);
        launch.Data().GetRateUsData().SetNextAllowShowDate(Noon.ToLocalTime());
        text = launch.Text();
    }
    const TimeZone zone(TimeZone::NewYork);
    Launch launch(text);

    // Noon UTC is 21:00 in Tokyo and 07:00 in New York. The key date is saved as an instant, with
    // a local time coming out as a negative number, so it reads 07:00 after the journey. The
    // rating date is saved as a bare clock reading and stays 21:00.
    EXPECT_THAT(text, testing::HasSubstr(R"("freeKeyDate": "-)"));
    EXPECT_THAT(text, testing::HasSubstr(R"("nextAllowShowDate": "01/31/2030 21:00:00")"));
    EXPECT_EQ(launch.Data().GetNotificationData().FreeKeyDate()->Civil(), (CivilTime{2030, 1, 31, 7}));
    EXPECT_EQ(launch.Data().FreeKeyData().Date(), Noon);
    EXPECT_EQ(launch.Data().GetRateUsData().NextAllowShowDate({}).Civil(), (CivilTime{2030, 1, 31, 21}));
}

TEST(SavedText, TheRatingDateIsReadLeniently) {
    // The month comes first, so 2/3 is 3 February; a leading blank, single digits and missing
    // seconds pass. An impossible date such as month 13 gives the date passed in, here Noon, and
    // the saved text is left as it was.
    const std::pair<std::string, CivilTime> cases[] = {
        {" 2/3/2031 4:05", {2031, 2, 3, 4, 5}},
        {"2031-02-03T04:05:06", {2031, 2, 3, 4, 5, 6}},
        {"13/45/2031 00:00:00", Noon.Civil()},
        {"soon", Noon.Civil()},
        {"", Noon.Civil()},
    };
    for (const auto& [text, expected] : cases) {
        Launch launch(R"({"rateUsData": {"nextAllowShowDate": ")" + text + R"("}})");
        EXPECT_EQ(launch.Data().GetRateUsData().NextAllowShowDate(Noon).Civil(), expected) << text;
        EXPECT_EQ(launch.preferences.writes, 0) << text;
    }
}

TEST(SavedText, AnUnreadableTextIsPutAsideBeforeANewGameReplacesIt) {
    // One bad value makes the whole text unreadable, as with the 9 good keys beside a bookmark
    // that is a number. 2147483648 is one more than an int holds. The last two are well-formed
    // JSON, refused for their nesting of 100,000 arrays and for their length.
    const std::string texts[] = {
        "not json \xFF",
        "null",
        "[]",
        R"({"walletData": {"keys": 9}, "bookmarks": [1]})",
        R"({"walletData": {"keys": "9"}})",
        R"({"walletData": {"keys": 2147483648}})",
        R"({"walletData": {"keys": 18446744073709551615}})",
        R"({"storiesInProgress": [null]})",
        R"({"storiesInProgress": [{"gameProgressData": {"backgroundPosition": 1e99}}]})",
        R"({"freeKeyData": {"dateString": "12 o'clock"}})",
        R"({"freeKeyData": {"dateString": "9223372036854775807"}})",
        R"({"bonusData": {"dailyCheckInData": {"dateString": ""}}})",
        R"({"other": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
        R"({"other": ")" + std::string(UserDataService::LongestSavedText, 'x') + R"("})",
    };
    const std::string newGame = Launch("").Text();
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 80));
        CapturedLog log;
        // The first number is taken, so the text must go under the second and leave the earlier
        // one alone.
        Launch launch(text, {{"UserDataKey.unreadable-1", "earlier"}});

        // The flushed state must show the copy while UserDataKey still holds the old text,
        // although the current text is already the new game. Were the order turned round, a crash
        // in between could lose the only copy.
        const std::map<std::string, std::string> onDiskFirst{
            {"UserDataKey", text}, {"UserDataKey.unreadable-1", "earlier"}, {"UserDataKey.unreadable-2", text}};
        EXPECT_EQ(launch.preferences.flushed, onDiskFirst);
        EXPECT_EQ(launch.Text(), newGame);
        EXPECT_THAT(log.errors, ElementsAre(fmt::format("UserDataService, Load: Can't deserialize json '{}' ({} bytes)",
                                                        text.substr(0, 200), text.size())));
    }
}

TEST(SavedText, ATextOfTheLongestLengthIsReadAndOneByteMoreIsPutAside) {
    const std::string head = R"({"walletData": {"keys": 7}, "other": ")";
    for (const size_t size : {UserDataService::LongestSavedText, UserDataService::LongestSavedText + 1}) {
        const bool fits = size == UserDataService::LongestSavedText;
        CapturedLog log;
        // The 2 is for the closing quote and brace, so the text is exactly size bytes long.
        Launch launch(head + std::string(size - head.size() - 2, 'x') + R"("})");
        EXPECT_EQ(launch.Data().GetWalledData().GetKeys(), fits ? 7 : 2) << size;
        EXPECT_EQ(launch.preferences.GetString("UserDataKey.unreadable-1").size(), fits ? 0 : size);
        EXPECT_EQ(log.errors.size(), fits ? 0 : 1);
    }
}

TEST(SavedText, ABalanceBelowNoneIsReadAsItStandsAndNothingIsLogged) {
    // The least int, -2147483648, is still in range, whereas 2147483648 makes a text unreadable.
    for (const auto& [keys, diamonds] : {std::pair{-5, 9}, {3, -2147483648}, {-1, -1}}) {
        CapturedLog log;
        Launch launch(fmt::format(R"({{"walletData": {{"keys": {}, "diamonds": {}}}}})", keys, diamonds));
        const WalletData& wallet = launch.Data().GetWalledData();
        EXPECT_EQ(wallet.GetKeys(), keys);
        EXPECT_EQ(wallet.GetDiamonds(), diamonds);
        EXPECT_EQ(launch.preferences.writes, 0);
        EXPECT_THAT(log.warnings, testing::IsEmpty());
    }
}

TEST(SavedText, ASavedNameIsCutToWhatTheNameFieldTakes) {
    // Sixteen characters but seventeen bytes, as ë takes two. The limit counts characters, so this
    // name passes whole.
    const std::string sixteen = "Zoë-Ana-Maria-Lu";
    for (const auto& [saved, read] : std::map<std::string, std::string>{
             {"", ""}, {sixteen, sixteen}, {sixteen + "ï", sixteen}, {std::string(1 << 20, 'x'), "xxxxxxxxxxxxxxxx"}}) {
        Launch launch(R"({"storiesInProgress": [{"storyId": "ferry", "gameProgressData": {"playerName": ")" + saved +
                      R"("}}]})");
        EXPECT_EQ(launch.Data().GetStoryProgress("ferry")->GetGameProgressData().GetPlayerName(), read);
        // A change is needed to cause a save. The name of 1,048,576 letters must then be gone from
        // the text too, not just from what is read.
        launch.Data().GetGeneralData().SetSessionNumber(2);
        EXPECT_LT(launch.Text().size(), 4000);
    }
}

}  // namespace
}  // namespace dogear
