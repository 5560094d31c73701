/*
 * Checks the rules that the saved records keep as they change: how often a change is saved, who
 * hears of it and when, where sums stop, and what a restart leaves. The fixture is itself a
 * SavedGame, so the tests change its records through Data, Progress and InStory or through the
 * service, and count the saves of a change with SavesOf. Each test gets a new fixture, but the
 * steps within a test share one.
 */
#include <gmock/gmock.h>

#include <climits>

#include "support/captured_log.h"
#include "support/saved_game.h"

namespace dogear {
namespace {

using testing::ElementsAre;

struct Records : testing::Test, SavedGame {};

TEST_F(Records, AChangeSavesOnceAndANonChangeNotAtAll) {
    const CapturedLog log;
    service.LoadUserData();
    EXPECT_EQ(log.errors.size(), 1U);

    auto& ads = Data().GetBonusData().AdsData();
    // Each pair gives the expected saves and the change. The steps build on each other: the
    // bookmark and the slot must be there before adding them again counts as nothing, and gone
    // before a second removal does. A restart is pinned at several saves, five for a story and
    // four for a chapter.
    const std::pair<int, std::function<void()>> steps[] = {
        {1, [&] { service.SetActiveStory("ferry"); }},
        {1, [&] { service.SetCurrentStory("ferry"); }},
        {0, [&] { Data().AddStoryProgressIfNeeded(Details()); }},
        {1, [&] { Data().AddBookmark("ferry"); }},
        {0, [&] { Data().AddBookmark("ferry"); }},
        {1, [&] { Data().RemoveBookmark("ferry"); }},
        {0, [&] { Data().RemoveBookmark("ferry"); }},
        {1, [&] { ads.Add("slot", clock.UtcNow()); }},
        {0, [&] { ads.Add("slot", clock.UtcNow()); }},
        {1, [&] { ads.Remove("slot"); }},
        {0, [&] { ads.Remove("slot"); }},
        {1, [&] { Data().GetBonusData().DailyCheckInData().SetDate(clock.UtcNow()); }},
        {1, [&] { Data().GetBonusData().CompleteChapterData().SetProgression(1, 2); }},
        {1, [&] { Data().GetBonusData().PurchaseOutfitData().SetProgression(1, 2); }},
        {1, [&] { Data().GetGeneralData().SetNextLaunch(); }},
        {0, [&] { Data().GetGeneralData().SetNextLaunch(); }},
        {1, [&] { Data().GetRateUsData().SetWasShown(false); }},
        {1, [&] { Data().GetNotificationData().SetFreeKeyDate({}); }},
        {1, [&] { Data().FreeKeyData().SetDate({}); }},
        {5, [&] { service.ResetStory(Details()); }},
        {1, [&] { InStory().TempLook().SetIsSet(true); }},
        {4, [&] { service.ResetChapter("ferry", "one"); }},
        {0, [&] { service.ResetChapter("later", "one"); }},
    };
    for (int number = 0; const auto& [saves, change] : steps) EXPECT_EQ(SavesOf(change), saves) << "step " << number++;
}

TEST_F(Records, ListenersHearOfANewValueBeforeItIsSaved) {
    std::vector<std::string> heard;
    Subscriptions listening;
    // Subscribed first, yet heard after the value each time, so the order does not come from the
    // order of subscribing.
    listening += Data().AddOnChange([&] { heard.emplace_back("saved"); });
    listening += Data().GetWalledData().OnKeysChanged.Subscribe([&](int n) { heard.push_back(std::to_string(n)); });
    listening += Data().OnCurrentStoryChanged.Subscribe([&](const std::string& id) { heard.push_back(id); });

    // The 2 keys at the start and -5 give -3. Setting -3 again is still announced and saved.
    Data().GetWalledData().AddKeyCurrency(-5);
    Data().GetWalledData().SetKeys(-3);
    service.SetCurrentStory("ferry");

    EXPECT_THAT(heard, ElementsAre("-3", "saved", "-3", "saved", "ferry", "saved"));
}

TEST_F(Records, SumsStopAtTheLimits) {
    WalletData& wallet = Data().GetWalledData();
    wallet.AddHardCurrency(INT_MAX);
    // With -2 keys, adding INT_MIN falls below what an int holds; from 0 it would just fit.
    wallet.SetKeys(-2);
    wallet.AddKeyCurrency(INT_MIN);
    EXPECT_EQ(wallet.GetDiamonds(), INT_MAX);
    EXPECT_EQ(wallet.GetKeys(), INT_MIN);

    UserData edited(0, 0, {});
    // Reading a text puts the level number at its limit at once, so the one increment below would
    // already overflow.
    ASSERT_TRUE(ReadUserData(R"({"storiesInProgress": [{"previousChapterLevelLastNumber": 9,
                                                        "gameProgressData": {"levelNumber": 2147483647}}]})",
                             edited));
    StoryProgressData& progress = *edited.GetStoryProgress("");
    progress.IncrementLevelNumber();
    progress.SaveCurrentChapterLevelNumberToGlobal();
    EXPECT_EQ(progress.GetLevelNumber(), INT_MAX);
    EXPECT_EQ(edited.GetActiveStoryProgress(), nullptr);
}

TEST_F(Records, ARestartedChapterKeepsTheCharacterAndARestartedStoryOnlyHerWardrobe) {
    InStory().SetPlayerName("Ada");
    InStory().SetRaceId("White");
    InStory().SetBackgroundId("quay");
    InStory().SetIsWardrobeButtonActive(true);
    InStory().GetDefaultLook().SetClothesId("coat");
    // No clothes are set in the forced look. As WornLook gives the coat after the chapter restart,
    // that restart must have ended the forced look.
    InStory().ForceLook().SetIsSet(true);
    InStory().GetInventoryData().AddHair("bob", false, "Color3");
    // The same colour again, now bought: it must turn the one entry into a bought one and not list
    // the colour twice.
    InStory().GetInventoryData().AddHair("bob", true, "Color3");
    Progress().SetNodeId("fog");

    service.ResetChapter("ferry", "two");
    EXPECT_EQ(Progress().GetChapterId(), "two");
    EXPECT_EQ(Progress().GetNodeId() + InStory().GetBackgroundId(), "");
    EXPECT_EQ(InStory().GetPlayerName(), "Ada");
    EXPECT_EQ(InStory().WornLook().GetClothesId(), "coat");

    service.ResetStory(Details());
    EXPECT_EQ(Progress().GetChapterId(), "one");
    EXPECT_EQ(Progress().GetLevelNumber(), 1);
    EXPECT_EQ(InStory().GetPlayerName() + InStory().GetRaceId() + InStory().WornLook().GetClothesId(), "");
    EXPECT_TRUE(InStory().IsWardrobeButtonActive());
    ASSERT_EQ(InStory().GetInventoryData().GetHairs().size(), 1U);
    EXPECT_TRUE(InStory().GetInventoryData().GetHairs()[0].GetIsBought());
    EXPECT_THAT(InStory().GetInventoryData().GetHairs()[0].GetBoughtColors(), ElementsAre("Color3"));
}

TEST_F(Records, TheLobbyShowsTheChapterAfterAReadOne) {
    // Having read a chapter moves the index on by one, from 0 to 1, but at three it stays at 2. A
    // chapter that is not found gives 0, read or not.
    const std::tuple<const char*, bool, int> cases[] = {
        {"one", false, 0}, {"one", true, 1}, {"three", true, 2}, {"gone", false, 0}, {"gone", true, 0}};
    for (const auto& [chapter, isRead, index] : cases) {
        Progress().SetChapterId(chapter);
        Progress().SetCurrentChapterRead(isRead);
        EXPECT_EQ(StoryProgressDataUtils::ProgressChapterIndex(Progress(), Details()), index) << chapter << isRead;
    }
}

}  // namespace
}  // namespace dogear
