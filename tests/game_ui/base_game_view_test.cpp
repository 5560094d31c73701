/*
 * Runs the fades and slides of views and linked elements on simulated time, and checks where they
 * end when one call overtakes or cancels another. A test either waits for a show or hide with
 * Finish, or begins it with Start and steps the screen by hand to look at it half way. The flag
 * that Start returns tells whether the awaiter has resumed.
 */
#include "game_ui/reading_screen.h"

namespace dogear {
namespace {

constexpr PanelGroup Shown{1, true, true};
// The middle value stays true after a hide, unlike in a view that was never shown, whose group is
// {0, false, false}.
constexpr PanelGroup Hidden{0, true, false};

class SlidingView final : public BaseGameView {
public:
    explicit SlidingView(Element& parent)
        : BaseGameView(parent, {.fadeInDuration = 0.2f,
                                .fadeOutDuration = 1,
                                .startPosition = {100, 0},
                                .moveInDuration = 0.5f,
                                .moveOutDuration = 0.3f}) {}
};

struct GameViews : testing::Test, ReadingScreen {
    SlidingView& view = Root().Add<SlidingView>();
};

TEST_F(GameViews, TakeAsLongAsTheirLongestTweenAndTakeInputOnlyWhenShown) {
    EXPECT_EQ(view.Group(), (PanelGroup{0, false, false}));
    view.ShowNotAwaitable({});
    Screen::Run(0.4);
    // The fade of 0.2 seconds is over but the move needs 0.5, so the view is opaque and still
    // takes no input.
    EXPECT_EQ(view.Group(), (PanelGroup{1, false, false}));
    EXPECT_FALSE(view.IsBaseAnimationEnded());
    Screen::Run(0.1);
    EXPECT_EQ(view.Group(), Shown);
    EXPECT_EQ(view.AnchoredPosition(), Vec2{});

    EXPECT_NEAR(Finish(view.Hide({})), 1, 0.001);
    EXPECT_EQ(view.Group(), Hidden);
    EXPECT_TRUE(view.IsBaseAnimationEnded());
}

TEST_F(GameViews, AShowTakesOverFromASlowerHideWhoseAwaiterStillResumes) {
    Finish(view.Show({}));
    const auto hide = Start(view.Hide({}));
    Screen::Run(0.1);
    Finish(view.Show({}));
    Screen::Run(1);
    EXPECT_TRUE(*hide);
    EXPECT_EQ(view.Group(), Shown);
    EXPECT_EQ(view.AnchoredPosition(), Vec2{});
}

TEST_F(GameViews, AShowThatWasTakenOverNeverSwitchesTheViewOn) {
    const auto show = Start(view.Show({}));
    Screen::Run(0.1);
    Start(view.Hide({}));
    // This makes 0.6 seconds in all: the show's own 0.5 are over, while the hide has half a second
    // to go.
    Screen::Run(0.5);
    EXPECT_TRUE(*show);
    EXPECT_FALSE(view.Group().blocksHits);
    EXPECT_FALSE(view.IsBaseAnimationEnded());
}

TEST_F(GameViews, ACancelledShowArrivesButTakesNoInput) {
    CancellationSource source;
    const auto show = Start(view.Show(source.Token()));
    source.Cancel();
    Screen::Run(1);
    EXPECT_FALSE(*show);
    EXPECT_EQ(view.Group(), (PanelGroup{1, false, false}));
}

TEST(Animatables, CascadeToFollowersAndTurnRoundWhereTheyStand) {
    Screen screen;
    auto& leader = screen.Root().Add<Animatable>();
    auto& follower = screen.Root().Add<Animatable>(
        AnimatablePreset{.needFade = true, .showFadeDuration = 0.1f, .hideFadeDuration = 1});
    leader.AddAnimatable(follower);

    leader.Hide();
    screen.Run(0.5);
    // Half way through its one-second fade a linear follower would stand at 0.5; 0.25 means that
    // the fade is eased.
    EXPECT_NEAR(follower.Opacity(), 0.25, 0.01);
    leader.Show();
    screen.Run(1);
    EXPECT_EQ(follower.Opacity(), 1);
    EXPECT_EQ(leader.Opacity(), 1);
}

}  // namespace
}  // namespace dogear
