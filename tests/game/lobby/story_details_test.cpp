/*
 * Plays whole games by tap and drag, from the free first chapter to the story details, and checks
 * what the screen, the key count, the saved progress and the analytics say afterwards. The
 * `StoryDetails` tests turn pages and pay for chapters; the `Restart` tests begin a paid chapter
 * and then undo it or the whole book from the popup. A game given no wallet starts with two keys,
 * on which many of the expected counts rest. Order matters throughout: a chapter has to be read
 * before the next one shows its price, and some checks run before the screen has settled.
 */
#include "game/lobby/lobby_game.h"
#include "game/wardrobe/dressing.h"
#include "lobby/details/story_details_screen.h"
#include "lobby/gallery/story_details_gallery_list_item.h"

namespace dogear {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Stands in the details, with the first chapter read and the second one begun, for which it pays.
void BeginSecondChapter(Game& game) {
    game.Continue();
    // The wallet has to cover the second chapter's price here. With the default two keys, a price
    // of 2 leaves none, which the tests of a restart without a key rely on.
    game.Tap("playButtonPrice");
    game.LeaveToLobby();
}

TEST(StoryDetails, OpenOnTheStoryThatWasJustLeft) {
    Game game{PricedFerry(1, 1)};
    LeaveToGallery(game);
    ScrollToTheList(game);
    game.Tap("Letters");
    game.Tap("Play now");
    game.LeaveToLobby();
    // "ferry" has three chapters, so a count of 1 can't be its own: the details have moved on to
    // the story played last.
    EXPECT_TRUE(game.Shows("Chapter 1 of 1 • 0 min"));
    EXPECT_TRUE(game.CanTap("Continue playing"));
    EXPECT_FALSE(game.CanTap("bonusToggle"));
    EXPECT_EQ(game.Services().sceneRouter.PlayedStoryId(), "");
}

TEST(StoryDetails, ThePlayButtonFollowsThePageAndUnlocksTheNextChapter) {
    Game game{PricedFerry(2, 1), Wallet{.keys = 5}};
    game.Continue();
    TurnPageBack(game);
    EXPECT_TRUE(game.Shows("Completed"));
    EXPECT_TRUE(game.Shows("Chapter 1 of 3 • 0 min"));
    EXPECT_FALSE(game.CanTap("playButtonPrice"));
    TurnPageOn(game);
    // Reading the first chapter leaves the details on page 2. One page back and two on therefore
    // end on page 3, which stays locked while the second chapter is unread.
    TurnPageOn(game);
    EXPECT_TRUE(game.Shows("Chapter 3 locked"));
    EXPECT_TRUE(game.Shows("Chapter 3 of 3 • 0 min"));
    TurnPageBack(game);
    // The nested matchers ask for exactly one reachable price button, with exactly these two
    // labels, so a button left over from a neighbouring page would fail here.
    EXPECT_THAT(LabelsOf(game, "playButtonPrice"), ElementsAre(ElementsAre("Unlock chapter", "2")));

    game.Tap("playButtonPrice");
    EXPECT_TRUE(game.Shows("Rain"));
    // The price of 2 comes off the five keys once, and the event carries the same amount as a
    // negative value.
    EXPECT_EQ(game.Keys(), 3);
    EXPECT_THAT(game.Analytics("key_currency"), ElementsAre(HasMembers(R"({"value": -2, "category": "chapter_unlock",
        "item_id": "ch2", "story_name": "ferry", "chapter_name": "ch2", "chapter_number": 2})")));
}

TEST(StoryDetails, TwoTapsInOneFramePayOnce) {
    Game game{PricedFerry(1, 1)};
    game.Continue();
    // The touches are pushed straight into the input with no wait between them, so both taps are
    // already there when the next frame runs. The price is 1 and the wallet holds 2, so a second
    // payment could be afforded and would leave 0 instead of 1.
    for (const auto phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
        game.GetRuntime().GetInput().PushTouch({.phase = phase, .pixel = {270, 1020}});
    }
    game.Wait(3);
    EXPECT_EQ(game.SceneName(), "GameScene");
    EXPECT_EQ(game.Keys(), 1);
}

TEST(StoryDetails, AFinishedStorySaysSoAndIsNotSoldOrReplayed) {
    Game game{Chapters({{.nodes = {Line("Fog")}}, {.nodes = {Line("Rain")}, .priceKeys = 1}})};
    game.Continue();
    game.Tap("Unlock chapter");
    game.Continue();

    // The last page is read like those before it.
    EXPECT_FALSE(game.Shows("Unlock chapter"));
    EXPECT_TRUE(game.Shows("Chapter 2 of 2 • 0 min"));
    EXPECT_TRUE(game.Shows("Completed"));
    // With both chapters read there is nothing to sell or to go on with, so neither form of the
    // play button may be reachable. The restart button is the way back in.
    EXPECT_FALSE(game.CanTap("playButtonNormal") || game.CanTap("playButtonPrice"));
    TurnPageBack(game);
    EXPECT_TRUE(game.Shows("Completed"));

    game.Tap("restartButton");
    EXPECT_TRUE(game.CanTap("Restart chapter 2"));
    EXPECT_TRUE(game.CanTap("Restart Book"));
    game.Tap("backgroundButton");

    // The home card says so too; the story's poster below it bears no badge.
    game.Tap("closeButton");
    EXPECT_FALSE(game.CanTap("playNormalButton") || game.CanTap("playCurrencyButton"));
    ScrollToTheList(game);
    EXPECT_EQ(std::ranges::count(game.Read().texts, "Completed"), 1);
    EXPECT_EQ(game.SceneName(), "LobbyScene");
    EXPECT_EQ(game.Keys(), 1);
    EXPECT_THAT(game.TakeErrors(), IsEmpty());
}

TEST(StoryDetails, TheBarsCountTheChaptersUpToTheOneThatPlayingOpens) {
    Game game{PricedFerry(1, 1)};
    const auto any = [](const auto&) { return true; };
    const auto bars = [&] {
        // Both searches are dereferenced without a check, so the details must be open and the
        // gallery's card active under them whenever `bars` is called. A card without an active
        // slider gives -1, which can't be mistaken for a bar that stands at 0.
        const auto* card = FindActive<StoryDetailsGalleryListItem>(
            game, [](const StoryDetailsGalleryListItem& item) { return item.StoryId() == "ferry"; });
        const auto* cardBar = FindActive<Slider>(*card, any);
        return std::pair{FindActive<Slider>(*FindActive<StoryDetailsScreen>(game, any), any)->Value(),
                         cardBar ? cardBar->Value() : -1};
    };
    // The chapter begun counts, and a read one hands on to the next; the last stays at the whole.
    game.LeaveToLobby();
    EXPECT_EQ(bars(), std::pair(1.f / 3, 1.f / 3));
    game.Tap("Continue playing");
    for (const float shown : {2.f / 3, 1.f, 1.f}) {
        SCOPED_TRACE(shown);
        game.Continue();
        EXPECT_EQ(bars(), std::pair(shown, shown));
        // The two purchases use up the default two keys. After the third chapter there is no price
        // button left, so the last round skips the tap.
        if (game.CanTap("playButtonPrice")) game.Tap("playButtonPrice");
    }

    // A story back at its start: the details count its first chapter, and the card leaves its bar out.
    game.Tap("restartButton");
    game.Tap("Restart Book");
    EXPECT_EQ(bars(), std::pair(1.f / 3, -1.f));
}

TEST(StoryDetails, ThePlayButtonFollowsTheCardThatShows) {
    Game game{PricedFerry(2, 1)};
    game.Continue();

    // Held over the next card, and then let go there.
    game.Finger({.phase = TouchPhase::Began, .pixel = {450, 900}});
    for (const float x : {400.0f, 300.0f, 200.0f, 150.0f}) game.Finger({.phase = TouchPhase::Moved, .pixel = {x, 900}});
    // The finger is still down after moving 300 pixels to the left from page 2, so the button has
    // to follow the card in view and not wait for the release.
    EXPECT_TRUE(game.Shows("Chapter 3 locked"));
    game.Finger({.phase = TouchPhase::Ended, .pixel = {150, 900}});
    EXPECT_TRUE(game.Shows("Chapter 3 locked"));
    game.Settle();

    // A short swipe back names its card as soon as it is let go, while that card slides in.
    game.Drag({200, 900}, {300, 900}, 0.1);
    // Unlike `TurnPageBack`, this drag has no `Settle` after it, so the labels are read while the
    // card is still moving. Settling first would hide a button that changes too late.
    EXPECT_THAT(LabelsOf(game, "playButtonPrice"), ElementsAre(ElementsAre("Unlock chapter", "2")));
    EXPECT_FALSE(game.Shows("Chapter 3 locked"));
}

TEST(StoryDetails, AChapterOfAStoryThatWillNotOpenCostsNoKey) {
    Game game{Chapters({{.nodes = {Line("Fog")}}, {.nodes = {Line("Rain")}, .priceKeys = 1}})};
    game.Continue();
    // The list is never closed, so the chapter can't be parsed. The relaunch then starts the game
    // with the broken file in place.
    game.content.folder->Write("stories/ferry/ch2/main.yaml", "nodes: [oops");
    game.Relaunch();

    game.Tap("playCurrencyButton");
    EXPECT_EQ(game.SceneName(), "LobbyScene");
    EXPECT_THAT(game.TakeErrors(), testing::Contains(testing::HasSubstr("Can't open the active story")));
    // Neither the key nor the progress may move before the story has opened: paying first would
    // leave 1 key here, and advancing first would leave "ch2".
    EXPECT_EQ(game.Keys(), 2);
    EXPECT_EQ(game.Progress().GetChapterId(), "ch1");
}

TEST(StoryDetails, APlayerOutOfKeysIsToldAndSeesTheCountdownToTheFreeOne) {
    Game game{PricedFerry(2, 1), Wallet{.keys = 1}};
    game.Continue();
    game.Tap("playButtonPrice");
    EXPECT_TRUE(game.Shows("NOT ENOUGH KEYS"));
    // One key is too few for the price of 2, but the popup shows the wait for a free key only once
    // the wallet is empty, as the second half of the test does.
    EXPECT_FALSE(game.Shows("Free key in"));
    EXPECT_EQ(game.Keys(), 1);
    EXPECT_THAT(game.Analytics("key_currency"), IsEmpty());
    game.Tap("Close");

    // The wait begins while the popup is closed.
    game.Saved().GetWalledData().SetKeys(0);
    EXPECT_TRUE(game.Shows("03:00:00"));
    game.Tap("playButtonPrice");
    EXPECT_TRUE(game.Shows("Free key in"));

    // Matches 01:59:50 to 01:59:59, which leaves room for the few seconds that the taps themselves
    // take.
    const auto countdowns = [&] {
        return std::ranges::count_if(game.Read().texts, [](const auto& text) { return text.starts_with("01:59:5"); });
    };
    // An hour off the three leaves just under two, shown both in the wallet and in the popup. Two
    // more hours complete the wait: the key arrives, and both countdowns go while the popup is
    // open.
    game.Away(3600);
    EXPECT_EQ(countdowns(), 2);
    game.Away(7200);
    EXPECT_EQ(countdowns(), 0);
    EXPECT_FALSE(game.Shows("Free key in"));
    EXPECT_EQ(game.Keys(), 1);
}

TEST(Restart, AChapterCostsOneKeyHoweverOftenItIsTapped) {
    Game game{PricedFerry(1, 1), Wallet{.keys = 4}};
    BeginSecondChapter(game);
    game.Tap("restartButton");
    // Four keys less the chapter's price leave 3, and one restart leaves 2. If the second tap were
    // charged as well, 1 would be left.
    EXPECT_TRUE(game.TryTap("Restart chapter 2"));
    game.Tap("Restart chapter 2");
    EXPECT_EQ(game.Keys(), 2);
    // Restarting a chapter is reported as "restart_series", restarting the book as
    // "restart_season", and leaving the popup without a choice as "close".
    EXPECT_THAT(game.Analytics("restart_window"),
                ElementsAre(HasMembers(R"({"result": "restart_series", "show_reason": "menu", "chapter_number": 2})")));

    // Nothing of the chapter is left to restart.
    game.Tap("restartButton");
    EXPECT_TRUE(game.Shows("It will reset your progress to Chapter 1."));
    game.Tap("backgroundButton");
    EXPECT_THAT(game.Analytics("restart_window"), ElementsAre(testing::_, HasMembers(R"({"result": "close"})")));

    // The chapter stays paid for after its restart, so it opens with the normal button and the
    // count remains 2.
    game.Tap("playButtonNormal");
    EXPECT_TRUE(game.Shows("Rain"));
    EXPECT_EQ(game.Keys(), 2);
}

TEST(Restart, WithoutAKeyOnlyTheStoryCanBeRestarted) {
    Game game{PricedFerry(2, 1)};
    BeginSecondChapter(game);
    game.Tap("restartButton");
    EXPECT_TRUE(game.Shows("Free key in"));
    game.Tap("Restart chapter 2");
    // The saved scene is still the one begun in the second chapter, so the tap without a key has
    // reset nothing.
    EXPECT_EQ(game.Progress().GetSceneId(), "main");

    game.Tap("Restart Book");
    EXPECT_THAT(game.Analytics("restart_window"),
                ElementsAre(HasMembers(R"({"result": "restart_season", "chapter_name": "ch2"})")));
    // A story back at its start has nothing to restart, so the button goes too.
    EXPECT_FALSE(game.CanTap("restartButton"));
    game.Tap("Play now");
    EXPECT_TRUE(game.Shows("Fog"));
}

TEST(Restart, TheBookRestartsOnceHoweverOftenItIsTapped) {
    Game game{PricedFerry(2, 1), Wallet{.keys = 3}};
    BeginSecondChapter(game);
    game.Tap("restartButton");
    // The second tap lands as the popup fades.
    const Vec2 restartBook = game.Read().Find("Restart Book")->tapPixel;
    // The point was read before the first touch, so the second one hits the same spot without
    // looking the button up again. A second restart would add an event and fail the match below.
    game.TouchAt(restartBook);
    game.TouchAt(restartBook);
    game.Settle();
    EXPECT_THAT(game.Analytics("restart_window"), ElementsAre(HasMembers(R"({"result": "restart_season"})")));
    game.Tap("Play now");
    EXPECT_TRUE(game.Shows("Fog"));
}

TEST(Restart, TheBookKeepsWhatWasPaidAndTakesNothingForItAgain) {
    Game game{PricedFerry(2, 1), Wallet{.keys = 5}};
    game.Continue();
    game.Tap("playButtonPrice");
    game.Continue();
    game.Tap("playButtonPrice");
    game.LeaveToLobby();
    // Five keys less 2 and 1. The rest of the test measures against this count.
    ASSERT_EQ(game.Keys(), 2);
    game.Tap("restartButton");
    game.Tap("Restart Book");
    // Starting the game anew shows that the paid chapters are kept in the save and not just in
    // memory.
    game.Relaunch();

    // Each chapter opens with the normal play button, on the details screen and on the gallery's card alike.
    game.Tap("Play now");
    game.Continue();
    EXPECT_FALSE(game.CanTap("playButtonPrice"));
    game.Tap("closeButton");
    EXPECT_FALSE(game.CanTap("playCurrencyButton"));
    game.Tap("Continue Playing");
    EXPECT_TRUE(game.Shows("Rain"));
    game.Continue();
    EXPECT_FALSE(game.CanTap("playButtonPrice"));
    game.Tap("Continue playing");
    EXPECT_TRUE(game.Shows("Sun"));
    EXPECT_EQ(game.Keys(), 2);
    // These are the two purchases made before the restart; replaying the chapters has added none.
    EXPECT_THAT(game.Analytics("key_currency"), testing::SizeIs(2));

    // Restarting one chapter still costs its key.
    game.LeaveToLobby();
    game.Tap("restartButton");
    game.Tap("Restart chapter 3");
    EXPECT_EQ(game.Keys(), 1);
}

TEST(Restart, WithoutAKeyTheChapterButtonDoesNothingAndThePopupStays) {
    Game game{PricedFerry(2, 1)};
    BeginSecondChapter(game);
    game.Tap("restartButton");
    // Comparing the whole text catches any message that the refused tap might bring up, not just
    // the one named below.
    const std::vector<std::string> words = game.Read().texts;
    game.Tap("Restart chapter 2");
    EXPECT_EQ(game.Read().texts, words);
    EXPECT_FALSE(game.Shows("NOT ENOUGH KEYS"));
    EXPECT_EQ(game.Keys(), 0);
    EXPECT_EQ(game.Progress().GetSceneId(), "main");

    EXPECT_TRUE(game.CanTap("Restart chapter 2"));
    EXPECT_TRUE(game.CanTap("Restart Book"));
    game.Tap("closeButton");
    EXPECT_TRUE(game.CanTap("restartButton"));
    EXPECT_THAT(game.Analytics("restart_window"), ElementsAre(HasMembers(R"({"result": "close"})")));
}

TEST(Restart, IsNotOfferedByDetailsThatAreFadingAway) {
    Game game{PricedFerry(1, 1)};
    game.LeaveToLobby();
    EXPECT_TRUE(game.TryTap("closeButton"));
    // This tap follows the closing one at once, while the details are still on their way out, and
    // must not open the restart popup over the gallery.
    game.Tap("restartButton");
    EXPECT_FALSE(game.Shows("Restart"));
    EXPECT_TRUE(game.CanTap("detailsButton"));
}

TEST(Restart, TakesOffTheOutfitThatTheChapterLent) {
    Game game{
        Chapters({{.nodes = {Line("Fog")}},
                  {.nodes = {Gift, Says("Before"), "{id: lend, type: Dressing, clothesData: [jumper]}", Says("Lent")},
                   .priceKeys = 1}})};
    game.Continue();
    game.Tap("playButtonPrice");
    EXPECT_EQ(SeenLook(game), "olive raincoat bob-ink");
    game.Continue();
    game.Tap("ChooseButton");
    ASSERT_TRUE(game.Shows("Lent"));
    // Without the jumper on at this point, finding the raincoat after the restart would prove
    // nothing.
    ASSERT_EQ(SeenLook(game), "olive jumper bob-ink");

    game.LeaveToLobby();
    game.Tap("restartButton");
    game.Tap("Restart chapter 2");
    game.Tap("playButtonNormal");
    EXPECT_TRUE(game.Shows("Before"));
    EXPECT_EQ(SeenLook(game), "olive raincoat bob-ink");
}

TEST(StoryDetails, ItsBackButtonStandsBelowTheNotchAndTheTabsAboveTheSystemBar) {
    struct Case {
        int top, bottom;
        float backTop;  ///< In pixels: the header fitter's least padding (48 units), or 10 units below the notch.
    };
    // The screen is 540 pixels wide at half a pixel to the unit, so 48 units make 24 pixels. With
    // a notch of 90, the 10 units below it add 5, which gives 95; the tabs then end at 1260 - 50 =
    // 1210.
    for (const auto& [top, bottom, backTop] : {Case{0, 0, 24}, Case{90, 50, 95}}) {
        SCOPED_TRACE(top);
        Game game{
            PricedFerry(1, 1), {}, {.game = {.size = PixelSize{540, 1260}, .topInset = top, .bottomInset = bottom}}};
        game.LeaveToLobby();
        EXPECT_EQ(game.Read().Find("closeButton")->rect.y, backTop);
        game.Tap("closeButton");
        const Rect tab = game.Read().Find("galleryToggle")->rect;
        EXPECT_EQ(tab.y + tab.height, static_cast<float>(1260 - bottom));
    }
}

}  // namespace
}  // namespace dogear
