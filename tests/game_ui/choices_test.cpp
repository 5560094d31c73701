/*
 * Fills the answer list in the player's bubble on a short screen and taps it, checking which
 * answers are reported, when the balance is visible and how the bubble makes room. The fixture
 * brings the bubble up first, because the list belongs to it. Every test then calls Setup before
 * it shows the list, and the click handler notes the picks.
 */
#include "game_ui/reading_screen.h"
#include "support/captured_log.h"

namespace dogear {
namespace {

using testing::ElementsAre;

constexpr ScreenMetrics ShortestScreen{540, 960, 44, 24};
const std::string Balance = "65";

std::vector<InteractiveData> Answers(std::initializer_list<std::pair<std::string, int>> answers) {
    std::vector<InteractiveData> data;
    for (const auto& [message, cost] : answers) data.emplace_back(message, cost, "");
    return data;
}

struct ChoiceList : testing::Test, ReadingScreen {
    using Screen::Run;

    ChoiceList() : ReadingScreen(ShortestScreen) {
        bubble.Setup(robin, "...", false, true);
        Finish(bubble.Show({}));
        list.SetOnClick([this](const InteractiveData& answer) { picks.push_back(&answer); });
    }

    PlayerData robin{"Robin", {}};
    PlayerDialogView& bubble = views.GetPlayerDialogView();
    InteractiveView& list = bubble.GetInteractiveView();
    std::vector<InteractiveData> fork = Answers({{"Stay", 0}, {"Follow her", 10}, {"Shout", 0}});
    std::vector<InteractiveData> single = Answers({{"Nod", 0}});
    // Addresses and not copies: the tests compare them with elements of fork, so the list must
    // report the very objects that Setup was given.
    std::vector<const InteractiveData*> picks;
};

TEST_F(ChoiceList, ReportsAPickOnlyWhileItIsFullyShown) {
    list.Setup(fork);
    list.ShowNotAwaitable({});
    Run(0.2);
    TapOn("Stay");
    Run(0.2);
    TapOn("Follow her");
    // A pick does not close the list, so a second answer still counts until the hide begins.
    TapOn("Shout");
    list.HideNotAwaitable({});
    TapOn("Stay");
    EXPECT_THAT(picks, ElementsAre(&fork[1], &fork[2]));
}

TEST_F(ChoiceList, ShowsTheBalanceOnlyOverAPriceAndNothingOfTheChoiceBefore) {
    list.Setup(fork);
    Finish(list.Show({}));
    EXPECT_TRUE(Shows("10") && Shows(Balance));

    list.Setup(single);
    EXPECT_TRUE(Shows("Nod"));
    EXPECT_FALSE(Shows("Follow her") || Shows(Balance));

    CapturedLog log;
    // An empty list is refused with a logged error, and the answers of the last Setup stay.
    list.Setup({});
    EXPECT_TRUE(Shows("Nod"));
    EXPECT_THAT(log.errors, ElementsAre(testing::EndsWith(", Setup: interactiveChoices is null or empty!")));
}

TEST_F(ChoiceList, AChoiceThatFollowsAnotherAtOnceStaysWithItsBalance) {
    list.Setup(single);
    Finish(list.Show({}));
    list.SetOnClick([this](const InteractiveData&) {
        // The handler replaces itself during its own call, then hides, refills and shows the list
        // within the same tap.
        list.SetOnClick([this](const InteractiveData& answer) { picks.push_back(&answer); });
        list.HideNotAwaitable({});
        list.Setup(fork);
        list.ShowNotAwaitable({});
    });
    TapOn("Nod");
    // Long enough for the overtaken hide to run out, which must not take the new choice's balance
    // away.
    Run(1);
    EXPECT_TRUE(Shows(Balance));
    TapOn("Follow her");
    EXPECT_THAT(picks, ElementsAre(&fork[1]));
}

TEST_F(ChoiceList, LiftsTheBubbleUntilFiveLongAnswersFitTheShortestScreen) {
    const std::string words = "Tell her all of it, from the night of the gala to the letter in your pocket";
    const auto answers = Answers({{words, 0}, {words + words, 0}, {words, 120}, {words, 0}, {words, 5}, {"Sixth", 0}});
    const Element& card = bubble.GetContextView().MessageCard();
    const Rect atRest = card.CanvasRect();
    list.Setup(answers);
    Finish(list.Show({}));

    const auto rows = Visible<Button>(&list);
    // Six answers were given; the sixth gets no row.
    ASSERT_EQ(rows.size(), 5);
    // Y grows upwards, so this puts the top of the first row under the bottom of the card.
    EXPECT_LT(rows.front()->CanvasRect().Max().y, card.CanvasRect().y);
    EXPECT_GE(rows.back()->CanvasRect().y, Root().SafeAreaInsets().bottom);
    EXPECT_GT(rows[1]->Size().y, rows[0]->Size().y);

    list.HideNotAwaitable({});
    Run(1);
    EXPECT_EQ(card.CanvasRect(), atRest);
}

}  // namespace
}  // namespace dogear
