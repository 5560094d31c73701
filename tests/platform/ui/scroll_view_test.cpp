/*
 * Drives a vertical list with touches and wheel turns on a simulated screen and checks where its
 * content comes to rest. Position() is 0 at the start and grows as a finger moves up, to content
 * height minus view height: 5000 - 1000 = 4000 here. Run() lets glides and springs play out
 * between touches, so its place among the pushes decides what the list sees.
 */
#include "platform/ui/scroll_view.h"

#include <gmock/gmock.h>

#include "platform/ui/controls.h"
#include "support/screen.h"

namespace dogear {
namespace {

using enum TouchPhase;

/// A list 1000 high at the foot of the screen, whose content is one long button.
struct Scrolling : testing::Test {
    Scrolling() {
        list.Content().SetLayout(StackLayout::Column());
        row.SetLayoutHints({.height = 5000});
        row.Listen(row.OnClick, [this] { ++clicks; });
        screen.Frame();
    }

    [[nodiscard]] float Position() const { return list.Content().AnchoredPosition().y; }

    // Initialised in this order: the list is made inside the screen and the row inside the list.
    Screen screen;
    ScrollView& list = screen.Root().AddAt<ScrollView>(Placement::Bottom(1000), Axis::Vertical);
    Button& row = list.Content().Add<Button>("row");
    int clicks = 0;
};

TEST_F(Scrolling, AWobbleIsATapButADragIsNot) {
    screen.Drag({500, 500}, {500, 515}, 0.1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Position(), 0);
    screen.Drag({500, 500}, {500, 600}, 0.1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, AFlickGlidesToRestButAFingerThatPausedLeavesItStill) {
    screen.Push(Began, {500, 100});
    screen.Push(Moved, {500, 424});
    // The finger rests here before it lifts, so no speed is left to glide on. Of the 324 it moved,
    // the first 24 only decide that this is a drag, hence 300.
    screen.Run(0.2);
    screen.Push(Ended, {500, 424});
    screen.Run(1);
    EXPECT_EQ(Position(), 300);

    screen.Drag({500, 100}, {500, 424}, 0.1);
    screen.Run(4);
    EXPECT_GT(Position(), 1500);
    EXPECT_TRUE(screen.IsAtRest());
}

TEST_F(Scrolling, ATapOnAFastGlideOnlyStopsIt) {
    screen.Drag({500, 100}, {500, 500}, 0.1);
    screen.Run(0.1);
    const float caughtAt = Position();
    // Touching a moving list catches it and is not passed on to the row as a click; the next tap,
    // at rest, is.
    screen.Tap({500, 500});
    screen.Run(1);
    EXPECT_EQ(Position(), caughtAt);
    EXPECT_EQ(clicks, 0);
    screen.Tap({500, 500});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, AnEndResistsAndSpringsBackWithoutSwinging) {
    screen.Push(Began, {500, 900});
    screen.Push(Moved, {500, 300});
    screen.Run(1);
    // The finger went 600 past the start, but the content follows less than half as far.
    EXPECT_THAT(Position(), testing::AllOf(testing::Lt(-100), testing::Gt(-300)));

    std::vector<float> positions;
    list.Listen(list.OnValueChanged, [&](Vec2 position) { positions.push_back(position.y); });
    screen.Push(Cancelled, {});
    screen.Run(1.5);
    EXPECT_GT(positions.size(), 10);
    // Listening began after the pull, so these are the steps of the return alone. Swinging past 0
    // and back would break the ascending order.
    EXPECT_TRUE(std::ranges::is_sorted(positions));
    EXPECT_EQ(Position(), 0);
    EXPECT_TRUE(screen.IsAtRest());
}

TEST_F(Scrolling, ContentThatShrinksEasesBackIntoRange) {
    list.Content().SetAnchoredPosition({0, 3000});
    screen.Run(1);
    // The far end moves from 4000 to 1500 - 1000 = 500, leaving the content 2500 beyond it.
    row.SetLayoutHints({.height = 1500});
    screen.Run(0.1);
    EXPECT_THAT(Position(), testing::AllOf(testing::Lt(3000), testing::Gt(500)));
    screen.Run(2);
    EXPECT_EQ(Position(), 500);
}

TEST_F(Scrolling, ADragGoesToTheViewOfItsDirection) {
    auto& pager = row.AddAt<ScrollView>(Placement::Top(1000), Axis::Horizontal);
    pager.Content().SetSizeDelta({4000, 0});
    // Without a glide after release, the pager stays exactly where the finger left it: 324 - 24 =
    // 300 to the left.
    pager.Listen(pager.OnEndDrag, [&] { pager.StopMovement(); });
    screen.Frame();

    screen.Drag({900, 500}, {576, 600}, 0.1);
    screen.Run(1);
    EXPECT_NEAR(pager.Content().AnchoredPosition().x, -300, 0.01);
    EXPECT_EQ(Position(), 0);

    screen.Drag({900, 300}, {800, 600}, 0.1);
    EXPECT_NEAR(pager.Content().AnchoredPosition().x, -300, 0.01);
    EXPECT_GT(Position(), 250);
}

TEST_F(Scrolling, TheWheelEasesWithinTheEndsAsOneDrag) {
    std::string notices;
    list.Listen(list.OnBeginDrag, [&] { notices += "("; });
    list.Listen(list.OnEndDrag, [&] { notices += ")"; });
    const auto turn = [&](float notches) {
        screen.runtime.GetInput().PushWheel(screen.Root().PixelAt({500, 500}), {0, notches});
    };

    turn(-1);
    screen.Run(0.05);
    const float early = Position();
    // This turn arrives while the first still eases, so both share one begin and end notice. The
    // later turn back makes the second pair.
    turn(-1);
    screen.Run(1);
    EXPECT_THAT(early, testing::AllOf(testing::Gt(0), testing::Lt(Position() / 2)));
    turn(50);
    screen.Run(1);
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(notices, "()()");
}

TEST_F(Scrolling, AListMayBeDestroyedInMidDrag) {
    // The list goes away inside its own notification while the finger is still down; afterwards
    // the test uses only the screen.
    list.Listen(list.OnValueChanged, [&](Vec2) { list.Destroy(); });
    screen.Drag({500, 100}, {500, 600}, 0.2);
    screen.Run(0.5);
    EXPECT_TRUE(screen.IsAtRest());
}

}  // namespace
}  // namespace dogear
