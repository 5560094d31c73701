#include "game/lobby/lobby_game.h"
#include "game/wardrobe/dressing.h"

namespace dogear {
namespace {

/// A desktop player's press, after which she lets the screen come to rest.
void Press(Game& game, Key key) {
    game.Press(key);
    game.Settle();
}

TEST(Keys, SpaceAndEnterGoOnAsATapDoes) {
    const std::string sentence = "The fog came in before the ferry did, and it stayed all night.";
    Game game{Story({Line("First"), "{id: long, type: Context, narratorData: narrator, message: '" + sentence + "'}",
                     "{id: ask, type: Interactive, interactiveChoices: [{message: Stay}, {message: Go}]}",
                     "{id: name, type: EnterName, defaultName: Robin}", Line("Quay"), Line("Night")})};
    game.Press(Key::Space);
    game.Wait(0.7);
    EXPECT_FALSE(game.Shows(sentence));
    game.Press(Key::Enter);
    EXPECT_TRUE(game.Shows(sentence));

    // An answer is only ever picked by a tap.
    Press(game, Key::Space);
    Press(game, Key::Enter);
    Press(game, Key::Space);
    EXPECT_EQ(game.Progress().GetNodeId(), "ask");
    game.Tap("Go");

    // Enter confirms the name, and goes no further.
    game.Erase(5);
    game.Type("Ada");
    Press(game, Key::Enter);
    EXPECT_EQ(game.Progress().GetGameProgressData().GetPlayerName(), "Ada");
    EXPECT_TRUE(game.Shows("Quay"));

    // With the top bar out, a key that goes on goes on, as a tap beside the bar does.
    Press(game, Key::Escape);
    ASSERT_TRUE(game.CanTap("backButton"));
    Press(game, Key::Space);
    EXPECT_TRUE(game.Shows("Night"));
    EXPECT_TRUE(game.CanTap("backButton"));
}

TEST(Keys, EscapeBringsTheTopBarOutOrClosesThePopup) {
    Game game{Story({Gift, WardrobeOn, Line("Fog"), "{id: rate, type: RateUs}", Line("Rain")})};
    Press(game, Key::Escape);
    EXPECT_TRUE(game.CanTap("backButton"));
    // Again, as a second tap on the handle, it keeps the bar out a while longer.
    game.Wait(3);
    Press(game, Key::Escape);
    game.Wait(3);
    EXPECT_TRUE(game.CanTap("backButton"));

    // The wardrobe's cross leaves the story, which is more than a step back.
    game.TapInTopBar("wardrobeButton");
    Press(game, Key::Escape);
    EXPECT_TRUE(game.CanTap("crossButton"));
    game.Tap("ChooseButton");
    game.Tap("confirmButton");

    game.Continue();
    ASSERT_TRUE(game.CanTap("exitButton"));
    Press(game, Key::Escape);
    EXPECT_EQ(game.Analytics("rate_us").at(0)["rate_result"], 0);
    EXPECT_TRUE(game.Shows("Rain"));
}

TEST(Keys, EscapeInTheLobbyGoesBackAScreen) {
    Game game{Story({Line("Fog")})};
    game.LeaveToLobby();
    // Each press closes what is on top: the popup, then the story's page.
    game.Tap("restartButton");
    for (const char* onTop : {"Restart book", "restartButton"}) {
        EXPECT_TRUE(game.CanTap(onTop));
        Press(game, Key::Escape);
        EXPECT_FALSE(game.CanTap(onTop));
    }
    EXPECT_TRUE(game.Shows("Continue Playing"));

    // The video asks before it closes early, and the question is a step of its own.
    game.Tap("Bonuses");
    ASSERT_TRUE(game.TryTap("Watch Ad"));
    game.Wait(1);
    game.Press(Key::Escape);
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("Close the video?"));
    game.Press(Key::Escape);
    EXPECT_FALSE(game.Shows("Close the video?"));
    game.Wait(5);
    game.Tap("advertCloseButton");
    game.Wait(2);
    EXPECT_EQ(game.Diamonds(), 67);

    Press(game, Key::Escape);
    EXPECT_TRUE(game.Shows("Continue Playing"));
    Press(game, Key::Escape);
    EXPECT_EQ(game.SceneName(), "LobbyScene");
}

}  // namespace
}  // namespace dogear
