/*
 * Drives the name, rating and reward popups by typing and tapping, and checks what their events
 * report. The name and rating popups are shown once their values are set or left at their
 * defaults, and the reward popup after Setup. The reward test also listens to the game view, whose
 * bar has to stay within reach while the popup is up.
 */
#include "game_ui/reading_screen.h"

namespace dogear {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct Popups : testing::Test, ReadingScreen {};

TEST_F(Popups, TheNameFieldIsReadyToTypeInAndAdmitsOnlyWhatANameMayHold) {
    auto& view = views.GetEnterNameView();
    Root().Listen(view.OnConfirmButtonClicked, [this](const std::string& name) { heard.push_back(name); });
    // Leading spaces are dropped and trailing ones kept, and the name ends at 16 characters:
    // "Wilhelmina Feath". The filter applies to typing only, so a given "Жанна" stays while a
    // typed "Ж" is refused. An empty list of confirmed names means that the button raises nothing.
    const struct {
        std::string given, typed;
        std::vector<std::string> confirmed;
    } cases[] = {{"Robin", "", {"Robin"}},
                 {"", "  Zoë O’Neil ", {"Zoë O’Neil "}},
                 {"", "AЖ😀\u2011ĀB€™", {"AB€™"}},
                 {"Жанна", "!", {"Жанна!"}},
                 {"", "Wilhelmina Featherstonehaugh", {"Wilhelmina Feath"}},
                 {"", " Ж", {}}};
    for (const auto& [given, typed, confirmed] : cases) {
        heard.clear();
        view.SetName(given);
        Finish(view.Show({}));
        EXPECT_TRUE(keyboard.isOn);
        runtime.GetInput().PushText(typed);
        TapOn("confirmButton");
        EXPECT_EQ(heard, confirmed);
        Finish(view.Hide({}));
        EXPECT_FALSE(keyboard.isOn);
    }
}

TEST_F(Popups, TheRatingIsTheLastStarPressedOrZero) {
    auto& view = views.GetRateUsView();
    std::vector<int> ratings;
    view.Listen(view.OnRateButtonClicked, [&](int stars) { ratings.push_back(stars); });
    Finish(view.Show({}));
    TapOn("rateButton");
    EXPECT_TRUE(Shows("Tap a star"));

    for (const int star : {3, 1}) {
        // Stars are found from zero, so star 3 is at(2). Pressing 1 afterwards lowers the rating
        // and empties two stars.
        Tap(*Visible<RateUsStar>().at(star - 1));
        EXPECT_THAT(Pictures(view), Contains("icons/star-filled.png").Times(star));
        TapOn("rateButton");
    }
    EXPECT_FALSE(Shows("Tap a star"));

    // A star given another place in the row fills the row up to that place.
    Visible<RateUsStar>().at(0)->SetIndex(4);
    // Index 4 counts from zero, hence five filled stars, though this one is still the first to be
    // found.
    Tap(*Visible<RateUsStar>().at(0));
    EXPECT_THAT(Pictures(view), Contains("icons/star-filled.png").Times(5));
    TapOn("rateButton");
    EXPECT_THAT(ratings, ElementsAre(0, 3, 1, 5));
}

TEST_F(Popups, ARewardListsWhatItGrantsAndLeavesTheWayOutOpen) {
    auto& view = views.GetRewardView();
    Hear(view.OnAcceptButtonClicked, "accept");
    Hear(views.GetGameView().OnBackButtonClicked, "back");
    view.Setup(0, 3);
    Finish(view.Show({}));
    EXPECT_TRUE(Shows("+3"));
    EXPECT_FALSE(Shows("+0"));

    TapOn("acceptButton");
    TapOn("appearingButton");
    // The bar's buttons work only once it has arrived.
    Screen::Run(0.5);
    TapOn("backButton");
    EXPECT_THAT(heard, ElementsAre("accept", "back"));
}

}  // namespace
}  // namespace dogear
