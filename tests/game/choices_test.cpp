/*
 * Checks how a choice between answers behaves: what a premium answer costs, what a refused tap
 * leaves alone, when the tap hint shows, and how one choice leads to the next. Tests run a Game on
 * a small story, tap an answer by its text or its button's name, and then read the screen, the
 * wallet and the recorded analytics. Fork supplies the story with a paid and a free answer.
 */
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
    // Stay has no output and goes on to the next node, the line on the quay. Follow her jumps past
    // that line to the rating prompt, so the line shown tells which way was taken.
    return Story({
        "{id: fork, type: Interactive, interactiveChoices: [{message: Stay, analyticsId: stay},"
        " {message: Follow her, analyticsId: follow, premiumCost: 10, output: rate}]}",
        Line("You stay on the quay."),
        "{id: rate, type: RateUs}",
        Line("You follow."),
    });
}

TEST(Choices, APremiumAnswerNeedsItsDiamonds) {
    // One diamond short of the price of 10.
    Game game{Fork(), Wallet{.diamonds = 9}};
    EXPECT_FALSE(game.CanTap("continueButton"));
    game.Tap("Follow her");
    EXPECT_EQ(game.Diamonds(), 9);
    // A refused tap leaves the choice open: there is still nothing to continue, and the free
    // answer can be taken.
    EXPECT_FALSE(game.CanTap("continueButton"));
    game.Tap("Stay");
    EXPECT_TRUE(game.Shows("You stay on the quay."));

    const auto finishes = game.Analytics("level_finish");
    // Exactly one event: the refused tap must not have recorded a finish of its own.
    ASSERT_EQ(finishes.size(), 1U);
    EXPECT_EQ(finishes[0]["option_number"], 1);
    EXPECT_EQ(finishes[0]["option_name"], "stay");
    EXPECT_EQ(finishes[0]["value"], 0);
}

TEST(Choices, WhatTheDiamondsCantPayForDoesNothingAtAll) {
    const std::pair<TestContent, std::string> refusals[] = {
        {Fork(), "premiumButton"},
        {Story({"{id: dress, type: Dressing, clothesData: [gown]}", Line("After")}), "paidApplyButton"}};
    for (const auto& [content, button] : refusals) {
        SCOPED_TRACE(button);
        Game game{content, Wallet{.diamonds = 9}};
        // Both pointers are taken before the tap and read on every frame after it, so they watch
        // the very objects that would move or change colour.
        const auto* control =
            FindActive<Element>(game, [&name = button](const Element& found) { return found.Name() == name; });
        const auto* balance = FindActive<Label>(game, [](const Label& found) { return found.Text() == "9"; });
        ASSERT_TRUE(control && balance);
        const Rect rest = control->CanvasRect();
        const Color calm = balance->GetColor();
        const std::vector<std::string> words = game.Read().texts;

        ASSERT_TRUE(game.TryTap(button));
        // Looks at each frame, because a shake or a flash that ends where it began would not show
        // in a single check at the end.
        for (int frame = 0; frame < 30; ++frame) {
            game.Wait(Pilot::FrameSeconds);
            ASSERT_EQ(control->CanvasRect(), rest) << "at frame " << frame;
            ASSERT_EQ(balance->GetColor(), calm) << "at frame " << frame;
        }
        game.Settle();

        // No word of it, no way to the bonuses: the same screen, and the same price to tap again.
        EXPECT_EQ(game.Read().texts, words);
        EXPECT_FALSE(game.Shows("Not enough diamonds"));
        EXPECT_TRUE(game.CanTap(button));
        EXPECT_EQ(game.Diamonds(), 9);
        EXPECT_THAT(game.Analytics("hard_currency"), testing::IsEmpty());
    }
}

TEST(Choices, TheTapHintNeverLiesOverTheAnswers) {
    Game game{
        Story({Line("Fog"), "{id: pause, type: Delay, delay: 8}",
               "{id: fork, type: Interactive, interactiveChoices: [{message: Stay}, {message: Go}]}", Line("Gone")})};
    game.Continue();
    // At 7 seconds the delay of 8 still runs and the hint is out. Two more make 9, so the answers
    // have come and the hint must have gone.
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
    // Marks the rating prompt as done, so that it is skipped on the way to the last line.
    game.Saved().GetRateUsData().SetIsCompleted(true);
    ASSERT_TRUE(game.TryTap("Follow her"));
    // The second tap comes with no wait between, while the first answer is still being acted on.
    EXPECT_FALSE(game.TryTap("Follow her"));
    EXPECT_EQ(game.Analytics("hard_currency").at(0)["item_id"], "fork:follow");
    EXPECT_EQ(game.Analytics("level_finish").at(0)["value"], 10);

    game.Relaunch();
    // One payment of 10 leaves 55; a second would leave 45.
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
