#include "game/lobby/lobby_game.h"
#include "platform/ui/label.h"

namespace dogear {
namespace {

/// The whole-game tests of these types of node.
const PlaysNodeTypes played{
    {"Interactive", "Choices.OneChoiceMayFollowAnotherDirectly"},
    {"Delay", "Choices.TheTapHintNeverLiesOverTheAnswers"},
};

/// The premium answer leads through a rating prompt, which saves no place when it is skipped.
TestContent Fork() {
    return Story({
        "{id: fork, type: Interactive, interactiveChoices: [{message: Stay, analyticsId: stay},"
        " {message: Follow her, analyticsId: follow, premiumCost: 10, output: rate}]}",
        Line("You stay on the quay."),
        "{id: rate, type: RateUs}",
        Line("You follow."),
    });
}

TEST(Choices, APremiumAnswerNeedsItsDiamonds) {
    Game game{Fork(), Wallet{.diamonds = 9}};
    EXPECT_FALSE(game.CanTap("continueButton"));
    game.Tap("Follow her");
    EXPECT_EQ(game.Diamonds(), 9);
    game.Tap("Back to the choice");
    game.Tap("Stay");
    EXPECT_TRUE(game.Shows("You stay on the quay."));

    const auto finishes = game.Analytics("level_finish");
    ASSERT_EQ(finishes.size(), 1U);
    EXPECT_EQ(finishes[0]["option_number"], 1);
    EXPECT_EQ(finishes[0]["option_name"], "stay");
    EXPECT_EQ(finishes[0]["value"], 0);
}

TEST(Choices, WhatTheDiamondsCantPayForShakesBesideAFlashingBalance) {
    const std::pair<TestContent, std::string> refusals[] = {
        {Fork(), "premiumButton"},
        {Story({"{id: dress, type: Dressing, clothesData: [gown]}", Line("After")}), "paidApplyButton"}};
    for (const auto& [content, button] : refusals) {
        SCOPED_TRACE(button);
        Game game{content, Wallet{.diamonds = 9}};
        const auto* control =
            FindActive<Element>(game, [&name = button](const Element& found) { return found.Name() == name; });
        const auto* balance = FindActive<Label>(game, [](const Label& found) { return found.Text() == "9"; });
        ASSERT_TRUE(control && balance);
        const Rect rest = control->CanvasRect();
        const Color calm = balance->GetColor();

        ASSERT_TRUE(game.TryTap(button));
        bool hasShaken = false;
        bool hasFlashed = false;
        for (int frame = 0; frame < 30; ++frame) {
            game.Wait(Pilot::FrameSeconds);
            hasShaken = hasShaken || control->CanvasRect() != rest;
            hasFlashed = hasFlashed || balance->GetColor() != calm;
        }
        EXPECT_TRUE(hasShaken);
        EXPECT_TRUE(hasFlashed);

        // Once it is over and its popup is closed, all is as before: nothing paid, and play where it was.
        game.Settle();
        game.Tap("returnButton");
        EXPECT_EQ(control->CanvasRect(), rest);
        EXPECT_EQ(balance->GetColor(), calm);
        EXPECT_EQ(game.Diamonds(), 9);
        EXPECT_TRUE(game.CanTap(button));
        EXPECT_THAT(game.Analytics("hard_currency"), testing::IsEmpty());
    }
}

TEST(Choices, WhatTheDiamondsCantPayForSaysSoInWordsAndLeadsToTheVideosOrBackToIt) {
    struct Refusal {
        TestContent content;
        std::string target;
        std::string price;
        std::string priceTitle;
        std::string way;
    };
    const Refusal refusals[] = {{Fork(), "Follow her", "10", "The answer costs", "Back to the choice"},
                                {Story({"{id: dress, type: Dressing, clothesData: [gown]}", Line("After")}),
                                 "Buy and wear", "20", "The outfit costs", "Back to the wardrobe"}};
    for (const auto& [content, target, price, priceTitle, way] : refusals) {
        SCOPED_TRACE(target);
        Game game{content, Wallet{.diamonds = 1}};
        game.Tap(target);
        EXPECT_TRUE(game.Shows("Not enough diamonds"));
        EXPECT_TRUE(game.Shows(priceTitle));
        EXPECT_TRUE(game.Shows(price));
        EXPECT_TRUE(game.Shows("You have"));
        EXPECT_TRUE(game.Shows("1"));
        EXPECT_TRUE(game.Shows("Watch a short video in the lobby’s Bonuses to earn more."));
        // Nothing else can be tapped, also not the screen to go on.
        EXPECT_FALSE(game.CanTap(target));
        EXPECT_FALSE(game.CanTap("continueButton"));

        // The way back leaves all as it was.
        game.Tap(way);
        EXPECT_FALSE(game.Shows("Not enough diamonds"));
        EXPECT_TRUE(game.CanTap(target));
        EXPECT_EQ(game.Diamonds(), 1);
        EXPECT_THAT(game.Analytics("hard_currency"), testing::IsEmpty());
        // So does Escape.
        game.Tap(target);
        game.Press(Key::Escape);
        game.Settle();
        EXPECT_FALSE(game.Shows("Not enough diamonds"));
        EXPECT_TRUE(game.CanTap(target));

        // The way to the videos leaves for the lobby's bonuses, and the story waits there to be read on.
        game.Tap(target);
        game.Tap("Go to Bonuses");
        EXPECT_EQ(game.SceneName(), "LobbyScene");
        EXPECT_TRUE(game.Shows("Daily ad\n3/3"));
        EXPECT_TRUE(game.CanTap("Watch Ad"));
        game.Tap("Stories");
        game.Tap("Continue Playing");
        EXPECT_TRUE(game.CanTap(target));
        EXPECT_EQ(game.Diamonds(), 1);
    }
}

TEST(Choices, TheTapHintNeverLiesOverTheAnswers) {
    Game game{
        Story({Line("Fog"), "{id: pause, type: Delay, delay: 8}",
               "{id: fork, type: Interactive, interactiveChoices: [{message: Stay}, {message: Go}]}", Line("Gone")})};
    game.Continue();
    game.Wait(7);
    ASSERT_TRUE(game.Shows("Tap to continue"));
    game.Wait(2);
    EXPECT_TRUE(game.Shows("Go"));
    EXPECT_FALSE(game.Shows("Tap to continue"));
    game.Wait(10);
    EXPECT_FALSE(game.Shows("Tap to continue"));

    // It comes back with the next line that waits for a tap.
    game.Tap("Go");
    game.Wait(10);
    EXPECT_TRUE(game.Shows("Gone"));
    EXPECT_TRUE(game.Shows("Tap to continue"));
}

TEST(Choices, APaidAnswerIsPaidOnceAndKeptEvenIfTheGameEndsAtOnce) {
    Game game{Fork()};
    game.Saved().GetRateUsData().SetIsCompleted(true);
    ASSERT_TRUE(game.TryTap("Follow her"));
    EXPECT_FALSE(game.TryTap("Follow her"));
    EXPECT_EQ(game.Analytics("hard_currency").at(0)["item_id"], "fork:follow");
    EXPECT_EQ(game.Analytics("level_finish").at(0)["value"], 10);

    game.Relaunch();
    EXPECT_EQ(game.Diamonds(), 55);
    EXPECT_TRUE(game.Shows("You follow."));
}

TEST(Choices, OneChoiceMayFollowAnotherDirectly) {
    Game game{Story({"{id: a, type: Interactive, interactiveChoices: [{message: Knock}]}",
                     "{id: b, type: Interactive, interactiveChoices: [{message: Knock again}, {message: Go}]}",
                     Line("Nobody is in.")})};
    game.Tap("Knock");
    game.Wait(2);
    EXPECT_TRUE(game.Shows("Knock again"));
    game.Tap("Go");
    EXPECT_TRUE(game.Shows("Nobody is in."));
}

}  // namespace
}  // namespace dogear
