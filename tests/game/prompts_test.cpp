/*
 * Plays short stories built around gifts, name entry and rating prompts, and checks what the
 * player sees, what is saved and what is reported. A Game opens on the first node of its story,
 * the test acts through the controls on the screen, and the outcome is read from the wallet, the
 * progress, the texts or the events. Several tests relaunch halfway, so that a result has to
 * survive in the save and not just in memory. The tables at the top name tests as text, so a
 * renamed test needs its entry changed too.
 */
#include "support/game.h"

namespace dogear {
namespace {

using testing::Contains;
using testing::IsEmpty;

/// The whole-game tests of these types of node.
const PlaysNodeTypes played{
    {"EnterName", "Prompts.TheNameIsKeptAsTypedAndNeverReadAsMarkup"},
    {"Reward", "Prompts.ARewardIsPaidOnceEvenIfTheGameEndsAsItsPopupCloses"},
    {"RateUs", "Prompts.AClosedRatingPromptStaysAwayForTheSession"},
};

/// The tests of these settings.
const ShowsSettings shown{{"links", "Prompts.FiveStarsLeadToTheStore"}};

// The player starts with 65 diamonds, and the gift of 5 makes 70. It holds no keys, so neither a
// "+0" nor a key_currency report may appear.
TEST(Prompts, ARewardIsPaidOnceEvenIfTheGameEndsAsItsPopupCloses) {
    Game game{Story({"{id: gift, type: Reward, diamonds: 5}", Line("Fog")})};
    EXPECT_TRUE(game.Shows("+5"));
    EXPECT_FALSE(game.Shows("+0"));
    ASSERT_TRUE(game.TryTap("acceptButton"));
    EXPECT_THAT(game.Analytics("key_currency"), IsEmpty());
    EXPECT_EQ(game.Analytics("hard_currency").at(0)["hard_balance"], 70);

    // There is no Settle before this, so the game ends while the popup is still closing. The
    // payment and the mark that it was made must both be saved by then: 65 would mean that the
    // gift was lost, 75 that it was paid twice.
    game.Relaunch();
    EXPECT_EQ(game.Diamonds(), 70);
    EXPECT_TRUE(game.Shows("Fog"));
}

TEST(Prompts, ARewardIsPaidOnceAStoryThoughTheBookIsRestartedAndTheGameLaunchedAgain) {
    Game game{Story({"{id: gift, type: Reward, diamonds: 10, keys: 1}", Line("Fog")})};
    ASSERT_TRUE(game.TryTap("acceptButton"));
    game.Settle();
    EXPECT_EQ(game.Diamonds(), 75);
    EXPECT_EQ(game.Keys(), 3);
    // Taking the events of the first payment away lets the last check speak for the replays alone.
    game.TakeEvents();

    // Each round restarts the book and then launches the game again, so the second restart also
    // shows that the mark of a paid gift came through a launch. One more payment would give 85
    // diamonds and 4 keys.
    for (int replay = 0; replay < 2; ++replay) {
        game.LeaveToLobby();
        game.Tap("restartButton");
        game.Tap("Restart book");
        game.Tap("playButtonNormal");
        EXPECT_TRUE(game.Shows("Fog")) << replay;
        EXPECT_FALSE(game.CanTap("acceptButton")) << replay;
        game.Relaunch();
    }
    EXPECT_EQ(game.Diamonds(), 75);
    EXPECT_EQ(game.Keys(), 3);
    EXPECT_THAT(game.Analytics("hard_currency"), IsEmpty());
}

TEST(Prompts, AGiftOfDiamondsAloneLeavesTheFreeKeysWaitAlone) {
    Game game{Story({Line("Fog"), "{id: gift, type: Reward, diamonds: 5}", Line("Rain")}), Wallet{.keys = 1}};
    // Without keys the wait for a free one runs, and two hours away leave 3600 seconds of it. The
    // diamonds must neither end that wait nor start it afresh.
    game.Saved().GetWalledData().SetKeys(0);
    game.Away(2 * 3600);
    game.TakeEvents();

    game.Continue();
    ASSERT_TRUE(game.TryTap("acceptButton"));
    game.Settle();
    EXPECT_TRUE(game.Shows("Rain"));
    EXPECT_EQ(game.Diamonds(), 70);
    EXPECT_EQ(game.Services().freeKeyService.RemainingTimeInterval(), 3600);
    // Notice 200 stays where it was.
    EXPECT_TRUE(std::ranges::none_of(game.TakeEvents(), [](const nlohmann::json& event) {
        // Either kind would mean that the notice had been set again or withdrawn. Events from
        // before the gift were taken above and don't count.
        return event["kind"] == "notification" || event["kind"] == "cancel";
    }));
}

TEST(Prompts, TheNameIsKeptAsTypedAndNeverReadAsMarkup) {
    Game game{Story({
        "{id: name, type: EnterName, defaultName: Robin}",
        "{id: a, type: Dialog, characterData: mara, message: '<b>{CustomName}</b>! {CustomName}?',"
        " needUseCustomName: true, customNameData: player}",
        "{id: b, type: PlayerDialog, message: Here.}",
    })};
    // Five erasures empty the field of "Robin", and an empty name can't be confirmed.
    game.Erase(5);
    EXPECT_FALSE(game.CanTap("confirmButton"));
    // The space in front is dropped, while the tag and the space at the end are kept.
    game.Type(" <size=9>Zoë ");
    game.Tap("confirmButton");
    EXPECT_EQ(game.Progress().GetGameProgressData().GetPlayerName(), "<size=9>Zoë ");
    // The bold tags of the story's own message work as markup and are not shown, but the tag
    // inside the name comes out letter by letter, both times.
    EXPECT_TRUE(game.Shows("<size=9>Zoë ! <size=9>Zoë ?"));
    game.Continue();
    game.Relaunch();
    EXPECT_TRUE(game.Shows("<size=9>Zoë "));
}

TEST(Prompts, TheNameFieldKeepsItsFocusUntilTheEnterKeyCanConfirmTheName) {
    Game game{Story({"{id: name, type: EnterName, defaultName: Robin}", Line("Fog")})};
    std::optional<Vec2> confirmButton;
    // The button's place is noted while "Robin" can still be confirmed, because the tap below
    // comes when the field is empty and the button can't be tapped by name.
    for (const ReachableControl& control : game.Read().controls) {
        if (control.name == "confirmButton") confirmButton = control.tapPixel;
    }
    ASSERT_TRUE(confirmButton);
    game.Erase(5);
    game.Press(Key::Enter);
    game.TouchAt(*confirmButton);
    game.Settle();
    // Typing succeeds without another tap on the field, so neither Enter on an empty name nor the
    // tap on the dead button has taken its focus.
    EXPECT_TRUE(game.Type("Zoë"));
    game.Press(Key::Enter);
    game.Settle();
    EXPECT_EQ(game.Progress().GetGameProgressData().GetPlayerName(), "Zoë");
    EXPECT_TRUE(game.Shows("Fog"));
}

/// What the name field says of the room that is left in it, if anything.
std::string RoomLeft(Game& game) {
    // "No letters left" matches as well as a number does. An empty result means that no count is
    // shown.
    for (const std::string& text : game.Read().texts) {
        if (text.ends_with(" left")) return text;
    }
    return "";
}

TEST(Prompts, TheNameFieldSaysHowManyLettersAreLeftAndTakesNoneBeyondThem) {
    Game game{Story({"{id: name, type: EnterName, defaultName: Robin}", Line("Fog")})};
    game.Erase(5);
    // The field holds 16 letters, spaces included, and speaks up from five left. "Marisol de" has
    // 10 and leaves 6, so nothing is said; the next space leaves 5. "la C" and "r" fill the field,
    // and the last typing is refused whole.
    const std::pair<const char*, const char*> typings[] = {
        {"Marisol", ""},          {" de", ""},
        {" ", "5 letters left"},  {"la C", "1 letter left"},
        {"r", "No letters left"}, {"uz-Vanterpool", "No letters left"},
    };
    for (const auto& [typed, left] : typings) {
        ASSERT_TRUE(game.Type(typed));
        EXPECT_EQ(RoomLeft(game), left) << typed;
    }
    EXPECT_TRUE(game.Shows("Marisol de la Cr"));

    // Erasing " Cr" takes 16 letters down to 13, which leaves room for 3.
    game.Erase(3);
    EXPECT_EQ(RoomLeft(game), "3 letters left");
    game.Tap("confirmButton");
    EXPECT_EQ(game.Progress().GetGameProgressData().GetPlayerName(), "Marisol de la");
    EXPECT_EQ(RoomLeft(game), "");
}

TEST(Prompts, ADefaultNameTooLongForTheFieldIsCutAsTheFieldWouldCutIt) {
    // The default has 18 letters, so the last two are cut before the player touches the field, and
    // what is saved is what was shown.
    Game game{Story({"{id: name, type: EnterName, defaultName: Marisol de la Cruz}", Line("Fog")})};
    EXPECT_TRUE(game.Shows("Marisol de la Cr"));
    EXPECT_TRUE(game.Shows("No letters left"));
    game.Tap("confirmButton");
    EXPECT_EQ(game.Progress().GetGameProgressData().GetPlayerName(), "Marisol de la Cr");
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
    // The name goes straight into the progress, past the field. The first relaunch shows that it
    // loads, the second that it is still whole after that.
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
    // Closing the first prompt reports 0 stars, and one Continue from "Fog" then passes over the
    // second prompt to "Rain".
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
    // The stars share one name, so Tap couldn't pick one of them. The last in the list is touched
    // by its place and must count as five.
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
