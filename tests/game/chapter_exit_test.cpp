/*
 * Plays short stories to the end of a chapter, or out of its middle, and checks where the player
 * lands and what is kept. Tests build their content first, run a Game on it with taps and waits,
 * then compare the scene, the reading progress, the saved data and the wallet. Steps within a test
 * build on each other, since one game carries its state from check to check.
 */
#include "support/game.h"

namespace dogear {
namespace {

int ChaptersCounted(Game& game) {
    return game.Saved().GetBonusData().CompleteChapterData().NumberOfTrackingActions();
}

TEST(ChapterExit, OnlyAFreeReleasedChapterFollowsInTheSameScene) {
    const std::pair<TestChapter, std::string> cases[] = {
        {{.nodes = {Line("Dawn")}}, "GameScene"},
        {{.nodes = {Line("Dawn")}, .priceKeys = 1}, "LobbyScene"},
        {{.isReleased = false}, "LobbyScene"},
    };
    for (const auto& [next, scene] : cases) {
        // The last node ends within its own entry.
        Game game{Chapters({{.nodes = {Line("End"), "{id: last, type: ResetEmotion}"}}, next})};
        game.Continue();
        EXPECT_EQ(game.SceneName(), scene);
        const bool wentOn = scene == "GameScene";
        EXPECT_EQ(game.Progress().GetChapterId(), wentOn ? "ch2" : "ch1");
        EXPECT_EQ(game.Progress().GetCurrentChapterRead(), !wentOn);
        EXPECT_EQ(game.Saved().IsActiveStoryExist(), wentOn);
        EXPECT_EQ(ChaptersCounted(game), 1);
        // The priced chapter costs 1 key and the player holds 2, so she could pay, yet the exit
        // stops at the lobby and takes nothing.
        EXPECT_EQ(game.Keys(), 2);
    }
}

TEST(ChapterExit, ChaptersFollowTheCataloguesOrderThoughTheStoryListsThemOtherwise) {
    const TestContent content =
        Chapters({{.nodes = {Line("Fog")}}, {.nodes = {Line("Rain")}}, {.nodes = {Line("Sun")}, .priceKeys = 2}});
    std::string story = content.folder->Read("stories/ferry/story.yaml");
    const std::string second = "  - {id: ch2, scenes: [main]}\n";
    // Moves the second chapter's line to the end of the file, so that ch3 stands before ch2 there.
    // The text must match exactly: if it isn't found, erase throws std::out_of_range.
    story.erase(story.find(second), second.size());
    content.folder->Write("stories/ferry/story.yaml", story + second);

    Game game{content};
    game.Continue();
    EXPECT_TRUE(game.Shows("Rain"));
    game.Continue();
    EXPECT_EQ(game.SceneName(), "LobbyScene");
    // The 2 keys would cover the price of 2, so it is the price that stops her at the lobby, not
    // an empty wallet.
    EXPECT_EQ(game.Keys(), 2);
    EXPECT_FALSE(game.Progress().IsChapterPaid(*game.Services().galleryContentData.GetStoryDetails("ferry"), "ch3"));

    game.Tap("playButtonPrice");
    EXPECT_TRUE(game.Shows("Sun"));
    EXPECT_EQ(game.Keys(), 0);
    game.Continue();
    EXPECT_EQ(game.SceneName(), "LobbyScene");
    EXPECT_EQ(game.Progress().GetChapterId(), "ch3");
}

TEST(ChapterExit, AFinishedStoryPaysAndCountsItsEndingOnce) {
    Game game{Story({Line("End"), "{id: gift, type: Reward, diamonds: 5, keys: 1}"})};
    game.Continue();
    game.Tap("acceptButton");
    // Empties the count first, so that an ending counted again would show as 1 below instead of 0.
    game.Services().GetBonusService().Collect(BonusItem::CompleteChapter, [](bool) {});
    const int diamonds = game.Diamonds();
    const int level = game.Progress().GetLevelNumber();

    // The lobby no longer opens a finished story, but a saved game from elsewhere may still hold it open.
    game.Saved().SetActiveStoryId("ferry");
    // It asks the story for a chapter after its last, which says there is none, and plays on where it ended.
    game.Relaunch();
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("There is no chapter after 'ch1'")));
    EXPECT_EQ(game.SceneName(), "LobbyScene");
    EXPECT_TRUE(game.Shows("Completed"));
    EXPECT_EQ(game.Diamonds(), diamonds);
    // The 2 keys at the start and 1 from the gift make 3; a gift paid again would make 4.
    EXPECT_EQ(game.Keys(), 3);
    EXPECT_EQ(ChaptersCounted(game), 0);
    EXPECT_EQ(game.Progress().GetLevelNumber(), level);
}

TEST(ChapterExit, TheBackButtonLeavesAtAnyMomentAndNothingActsAfterIt) {
    const TestContent content = Story({
        Line("Fog"),
        // The top bar comes out once the tap past the line has gone on.
        "{id: bar, type: Delay, delay: 0.3}",
        "{id: title, type: Presentation, fadeInTime: 0.05, hideDelay: 0.05}",
        "{id: pan, type: MoveCamera, endPosition: 0.9, time: 0.1}",
        "{id: pause, type: Delay, delay: 0.1}",
        "{id: fade, type: ChangeBackground, backgroundData: quay, fadeOutTime: 0.1, fadeInTime: 0.05}",
        "{id: line, type: Dialog, characterData: mara, message: Wait.}",
    });
    int departures = 0;
    // Thirty games, each left 3 frames later than the one before, from frame 0 to frame 87, so
    // that the exit falls into different nodes.
    for (int frames = 0; frames < 90; frames += 3) {
        Game game{content};
        ASSERT_TRUE(game.TryTap("continueButton"));
        ASSERT_TRUE(game.TryTap("appearingButton"));
        game.Wait(frames * Pilot::FrameSeconds);
        if (!game.TryTap("backButton") || game.Saved().IsActiveStoryExist()) continue;  // The fader is in the way.
        ++departures;

        const std::string place = game.Progress().ToString();
        // The times written in the nodes add up to 0.75 seconds, so one second outlasts whatever
        // was still due to run when she left.
        game.Wait(1);
        EXPECT_EQ(game.SceneName(), "LobbyScene");
        EXPECT_EQ(game.Progress().ToString(), place);
        EXPECT_EQ(ChaptersCounted(game), 0);
    }
    // Skipped runs check nothing, so at least 21 of the 30 must have left; otherwise the test
    // could pass with its checks hardly run.
    EXPECT_GT(departures, 20);
}

}  // namespace
}  // namespace dogear
