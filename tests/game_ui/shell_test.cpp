/*
 * Taps through the game's outer layer: the continue area that covers the story, the bar that
 * slides in from its handle, the idle hint and the screen fader. The fixture notes every button
 * event by name in one list, so a test sees both what a tap reached and what it did not fall
 * through to. Most checks turn on time, which Run moves on, since the bar, the hint and the cover
 * change what a tap does at set moments.
 */
#include "game_ui/reading_screen.h"

namespace dogear {
namespace {

using State = GameTopTopPanel::State;
using testing::ElementsAre;

constexpr ScreenMetrics NotchedScreen{540, 1080, 44, 24};
constexpr Vec2 Middle{540, 1200};
constexpr double BarOpenSeconds = 4;
constexpr double IdleSeconds = 6;
const std::string Hint = "Tap to continue";

struct Shell : testing::Test, ReadingScreen {
    using Screen::Run;

    Shell() : ReadingScreen(NotchedScreen) {
        Hear(shell.OnContinueButtonClicked, "continue");
        Hear(shell.OnBackButtonClicked, "back");
        Hear(shell.OnWardrobeButtonClicked, "wardrobe");
        Hear(shell.OnSettingsButtonClicked, "settings");
        Frame();
    }

    GameView& shell = views.GetGameView();
    GameTopTopPanel& bar = *Visible<GameTopTopPanel>().front();
};

TEST_F(Shell, TheHandleOpensTheBarWhoseButtonsWorkOnceItHasArrived) {
    EXPECT_EQ(bar.CurrentState(), State::Disappeared);
    TapOn("appearingButton");
    Run(0.15);
    // The bar is still on its way, so the button ignores this tap. The story must not get it
    // either: "continue" is missing from what was heard at the end.
    TapOn("backButton");
    EXPECT_EQ(bar.CurrentState(), State::Appearing);

    Run(0.2);
    TapOn("backButton");
    TapOn("wardrobeButton");
    shell.SetWardrobeButtonActive(false);
    // TapOn would throw if the button were gone, so it stays in view and merely reports nothing.
    TapOn("wardrobeButton");
    EXPECT_THAT(heard, ElementsAre("back", "wardrobe"));
    for (const Control* control : Visible<Control>(&bar)) {
        EXPECT_LE(control->CanvasRect().Max().y, Root().Size().y - Root().SafeAreaInsets().top) << control->Name();
    }
}

TEST_F(Shell, TheBarLeavesAWhileAfterItsLastClick) {
    shell.SetDebugActive(true);
    Run(BarOpenSeconds - 1);
    TapOn("settingsButton");
    // The click came three seconds after the opening. Without a restart the bar would have left
    // about one second later; it is still there 3.9 seconds after the click and goes by 4.1.
    Run(BarOpenSeconds - 0.1);
    EXPECT_EQ(bar.CurrentState(), State::Appeared);
    Run(0.2);
    EXPECT_EQ(bar.CurrentState(), State::Disappearing);

    // The handle answers while the bar is leaving and turns it round.
    TapOn("appearingButton");
    Run(0.5);
    EXPECT_EQ(bar.CurrentState(), State::Appeared);
}

TEST_F(Shell, ClosingTheBarStopsItsOpeningAndItsHideTimer) {
    shell.SetDebugActive(true);
    Run(0.1);
    shell.SetPanelEnabled(false);
    Run(1);
    shell.SetPanelEnabled(true);
    EXPECT_EQ(bar.CurrentState(), State::Disappeared);

    shell.SetDebugActive(true);
    // The first opening's timer has nearly run out here. If closing did not stop it, it would hide
    // the reopened bar within the next four seconds.
    Run(BarOpenSeconds);
    shell.SetDebugActive(false);
    shell.SetDebugActive(true);
    Run(BarOpenSeconds);
    EXPECT_EQ(bar.CurrentState(), State::Appeared);
}

TEST_F(Shell, ATapBesideTheBarGoesOnWhileItIsOutAndATapOnItNeverDoes) {
    struct Moment {
        const char* name;
        double sinceOpening;
        State state;
    };
    for (const auto& [name, sinceOpening, state] :
         {Moment{"opening", 0.1, State::Appearing}, Moment{"open", 1, State::Appeared},
          Moment{"closing", BarOpenSeconds + 0.3, State::Disappearing}}) {
        SCOPED_TRACE(name);
        TapOn("appearingButton");
        Run(sinceOpening);
        heard.clear();
        Tap(Middle);
        EXPECT_THAT(heard, ElementsAre("continue"));
        EXPECT_EQ(bar.CurrentState(), state);

        // Between the back arrow and the handle, where the bar stands now.
        const Rect onTheBar = Visible<EmptyImage>(&bar).at(0)->CanvasRect();
        // The point is taken from the bar's present rectangle because the bar may be moving. The
        // list still holds only the first tap's "continue", so this one was swallowed.
        Tap(Vec2{onTheBar.x + 0.3f * onTheBar.width, onTheBar.Center().y});
        EXPECT_THAT(heard, ElementsAre("continue"));
        EXPECT_EQ(bar.CurrentState(), state);
        // Enough for the bar to leave from any of the three moments, so that each round starts
        // with it gone.
        Run(BarOpenSeconds + 1);
        ASSERT_EQ(bar.CurrentState(), State::Disappeared);
    }
}

TEST_F(Shell, OnlyAHandleThatIsThereTakesATapFromTheStory) {
    Tap(Vec2{100, 2000});
    Tap(Vec2{100, 2150});
    shell.SetPanelEnabled(false);
    // The disabled handle is still found by name, but the tap passes through it and becomes the
    // third "continue".
    TapOn("appearingButton");
    EXPECT_THAT(heard, ElementsAre("continue", "continue", "continue"));
    EXPECT_EQ(bar.CurrentState(), State::Disappeared);
}

TEST_F(Shell, TheHintWaitsForAnIdlePlayerAndATapOnItGoesOn) {
    Run(IdleSeconds - 0.1);
    EXPECT_FALSE(Shows(Hint));
    Run(1);
    EXPECT_TRUE(IsAtRest());
    // The tap also starts the idle wait again: 5.9 seconds later there is no hint yet, and at 6.1
    // there is.
    TapOn(Hint);
    EXPECT_THAT(heard, ElementsAre("continue"));

    Run(IdleSeconds - 0.1);
    EXPECT_FALSE(Shows(Hint));
    Run(0.2);
    EXPECT_TRUE(Shows(Hint));
    shell.SetVisibleContinueButton(false);
    Run(1);
    EXPECT_FALSE(Shows(Hint));
}

TEST_F(Shell, AnInactiveContinueButtonGivesNoHintAndHearsNoTap) {
    shell.SetActiveContinueButton(true);
    shell.SetActiveContinueButton(true);
    // One call undoes two, so the setting is a plain switch and not a count.
    shell.SetActiveContinueButton(false);
    Tap(Middle);
    Run(IdleSeconds + 1);
    EXPECT_FALSE(Shows(Hint));
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Shell, TheCoverStopsTapsFromTheEndOfItsFadeInToTheEndOfItsFadeOut) {
    auto& fader = views.GetScreenFader();
    const auto letsATapThrough = [this] {
        heard.clear();
        Tap(Middle);
        return !heard.empty();
    };
    Start(fader.FadeIn(0.5f, {}));
    Run(0.4);
    // The cover takes hits only when its fade is complete: at 0.4 of 0.5 seconds a tap still
    // passes, and after 0.6 it no longer does.
    EXPECT_TRUE(letsATapThrough());
    Run(0.2);
    Start(fader.FadeOut(0.5f, {}));
    Run(0.4);
    EXPECT_FALSE(letsATapThrough());
    Run(0.2);
    EXPECT_TRUE(letsATapThrough());

    CancellationSource source;
    Start(fader.FadeIn(0.5f, source.Token()));
    source.Cancel();
    Run(1);
    EXPECT_EQ(fader.Opacity(), 1);
    // A cancelled fade still reaches full opacity, but the step that makes the cover take hits is
    // never run.
    EXPECT_TRUE(letsATapThrough());
}

TEST_F(Shell, ASlowRevealDoesNotUndoALaterCover) {
    auto& fader = views.GetScreenFader();
    fader.InstantFadeIn();
    const auto reveal = Start(fader.FadeOut(2, {}));
    Run(0.5);
    Finish(fader.FadeIn(0.2f, {}));
    // Passes the moment, two seconds after its start, when the overtaken reveal would have ended.
    // Its awaiter has resumed, yet the cover stays opaque and goes on taking hits.
    Run(2);
    EXPECT_TRUE(*reveal);
    EXPECT_EQ(fader.Group(), (PanelGroup{1, true, true}));
}

}  // namespace
}  // namespace dogear
