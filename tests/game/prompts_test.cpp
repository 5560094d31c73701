#include "support/game.h"

namespace dogear {
namespace {

using testing::Contains;
using testing::IsEmpty;

TEST(Prompts, ARewardIsPaidOnceEvenIfTheGameEndsAsItsPopupCloses) {
    Game game{Story({"{id: gift, type: Reward, diamonds: 5}", Line("Fog")})};
    EXPECT_TRUE(game.Shows("+5"));
    EXPECT_FALSE(game.Shows("+0"));
    ASSERT_TRUE(game.TryTap("acceptButton"));
    EXPECT_THAT(game.Analytics("key_currency"), IsEmpty());
    EXPECT_EQ(game.Analytics("hard_currency").at(0)["hard_balance"], 70);

    game.Relaunch();
    EXPECT_EQ(game.Diamonds(), 70);
    EXPECT_TRUE(game.Shows("Fog"));
}

TEST(Prompts, TheNameIsKeptAsTypedAndNeverReadAsMarkup) {
    Game game{Story({
        "{id: name, type: EnterName, defaultName: Robin}",
        "{id: a, type: Dialog, characterData: mara, message: '<b>{CustomName}</b>! {CustomName}?',"
        " needUseCustomName: true, customNameData: player}",
        "{id: b, type: PlayerDialog, message: Here.}",
    })};
    game.Erase(5);
    EXPECT_FALSE(game.CanTap("confirmButton"));
    game.Type(" <size=9>Zoë ");
    game.Tap("confirmButton");
    EXPECT_EQ(game.Progress().GetGameProgressData().GetPlayerName(), "<size=9>Zoë ");
    EXPECT_TRUE(game.Shows("<size=9>Zoë ! <size=9>Zoë ?"));
    game.Continue();
    game.Relaunch();
    EXPECT_TRUE(game.Shows("<size=9>Zoë "));
}

TEST(Prompts, ASavedNameWithAFlagOrANoncharacterIsShownAtEveryLaunch) {
    // The name field admits neither, but a save from elsewhere may hold them.
    const std::string name = "Zo\u00EB \U0001F1EE\U0001F1F9\uFFFF";
    Game game{Story({
        "{id: name, type: EnterName, defaultName: Robin}",
        "{id: a, type: Dialog, characterData: mara, message: '{CustomName}!', needUseCustomName: true,"
        " customNameData: player}",
        "{id: b, type: PlayerDialog, message: Here.}",
    })};
    game.Tap("confirmButton");
    EXPECT_TRUE(game.Shows("Robin!"));
    game.Progress().GetGameProgressData().SetPlayerName(name);
    game.Relaunch();
    EXPECT_TRUE(game.Shows(name + "!"));
    game.Relaunch();
    EXPECT_TRUE(game.Shows(name + "!"));
    game.Continue();
    EXPECT_TRUE(game.Shows("Here."));
}

TestContent TwoRatingPrompts() {
    return Story({"{id: a, type: RateUs}", Line("Fog"), "{id: b, type: RateUs}", Line("Rain")});
}

TEST(Prompts, AClosedRatingPromptStaysAwayForTheSession) {
    Game game{TwoRatingPrompts()};
    EXPECT_FALSE(game.CanTap("appearingButton"));
    game.Tap("exitButton");
    EXPECT_EQ(game.Analytics("rate_us").at(0)["rate_result"], 0);
    game.Continue();
    EXPECT_TRUE(game.Shows("Rain"));
    EXPECT_TRUE(game.CanTap("appearingButton"));
}

TEST(Prompts, FiveStarsLeadToTheStore) {
    Game game{TwoRatingPrompts()};
    std::vector<ReachableControl> stars = game.Read().controls;
    std::erase_if(stars, [](const ReachableControl& control) { return control.name != "button"; });
    ASSERT_EQ(stars.size(), 5U);
    game.TouchAt(stars.back().tapPixel);
    game.Tap("rateButton");
    EXPECT_EQ(game.Analytics("rate_us").at(0)["rate_result"], 5);
    EXPECT_THAT(game.TakeEvents(), Contains(nlohmann::json{{"kind", "link"}, {"url", "https://example.org/app"}}));
    EXPECT_TRUE(game.Shows("Fog"));
}

}  // namespace
}  // namespace dogear
