/*
 * Pushes touches and keys into the input queue, runs frames and checks which control answers. The
 * Touches fixture has one button in the lower left corner and counts its clicks; its tests
 * interrupt a press in many ways, add fingers and covers, and destroy controls halfway. Separate
 * tests then take keys, toggle groups and sliders. Pushed events wait for the next frame, so how
 * many of them share a frame is part of what is tested.
 */
#include "platform/ui/input.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "platform/ui/controls.h"
#include "platform/ui/input_field.h"
#include "support/captured_log.h"
#include "support/screen.h"

namespace dogear {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

struct Touches : testing::Test {
    Touches() {
        button.Listen(button.OnClick, [this] { ++clicks; });
        // Runs a frame with the button in place before a test pushes its first touch.
        screen.Frame();
    }

    Screen screen;
    Element& page = screen.Root().Add();
    Button& button = page.AddAt<Button>(Placement::At(Anchor::BottomLeft, {200, 200}), "button");
    const Vec2 inside{100, 100};
    const Vec2 outside{500, 500};
    int clicks = 0;
};

TEST_F(Touches, TheQuickestTapClicksAndIsSeen) {
    screen.Push(Began, inside);
    screen.Push(Ended, inside);
    screen.Frame();
    EXPECT_EQ(clicks, 1);
    // Press and release came in the same frame, and still the button shows as fully pressed, so
    // that the tap can be seen.
    EXPECT_EQ(button.PressedAmount(), 1);
    screen.Run(0.5);
    EXPECT_EQ(button.PressedAmount(), 0);
    EXPECT_TRUE(screen.IsAtRest());
}

TEST_F(Touches, AClickNeedsThePressAndTheReleaseOnTheControl) {
    screen.Drag(inside, outside, 0.1);
    screen.Drag(outside, inside, 0.1);
    EXPECT_EQ(clicks, 0);
    // Moving is no obstacle as long as both ends are on the button.
    screen.Drag({20, 20}, {180, 180}, 0.1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Touches, WhatHappensDuringAPressCanCallOffTheClick) {
    // Each entry turns something off during the press and back on before the release. The last two
    // ignore the argument and simply happen twice.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> switches{
        {"enabled", [&](bool on) { button.SetEnabled(on); }},
        {"interactable", [&](bool on) { button.SetInteractable(on); }},
        {"active", [&](bool on) { page.SetActive(on); }},
        {"group", [&](bool on) { page.SetGroup({.isInteractable = on}); }},
        {"focus", [&](bool on) { screen.runtime.SetFocus(on); }},
        {"interrupted", [&](bool) { screen.runtime.Interrupt(); }},
        {"cancelled", [&](bool) { screen.Push(Cancelled, inside); }},
    };
    for (const auto& [name, set] : switches) {
        SCOPED_TRACE(name);
        clicks = 0;
        // A finger that comes and is cancelled first must leave nothing behind that keeps the next
        // one from pressing.
        screen.Push(Began, inside, 7);
        screen.Push(Cancelled, inside, 7);
        screen.Push(Began, inside);
        screen.Frame();
        set(false);
        // Lets input see the change while the finger is down. All is restored before the release,
        // so the click stays away because the press was called off, not because the button is off
        // at that moment.
        screen.Frame();
        set(true);
        screen.Push(Ended, inside);
        screen.Run(0.5);
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(button.PressedAmount(), 0);
        // A fresh tap works again, so the interruption has not left the button or the finger
        // stuck.
        screen.Tap(button);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(Touches, AFingerWhoseReleaseIsLostWithTheFocusIsFreed) {
    // No release follows for finger 7. If losing the focus did not free it, the tap below would
    // count as a second finger and do nothing.
    screen.Push(Began, outside, 7);
    screen.Frame();
    screen.runtime.SetFocus(false);
    screen.runtime.SetFocus(true);
    screen.Tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Touches, OnAComputerATapAfterOneThatSendsTheGameToTheBackgroundIsDropped) {
    // The rest makes sense only on a platform that ignores events without focus, so the test stops
    // here on others.
    ASSERT_TRUE(SingleTouchInputModule::ShouldIgnoreEventsOnNoFocus());
    button.Listen(button.OnClick, [this] { screen.runtime.SetFocus(false); });
    // Both taps wait in the queue of one frame. The click of the first takes the focus away before
    // the second is handled.
    for (int tap = 0; tap < 2; ++tap) {
        screen.Push(Began, inside);
        screen.Push(Ended, inside);
    }
    screen.Frame();
    screen.runtime.SetFocus(true);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Touches, ASecondFingerIsCountedButDoesNothingEvenAfterTheFirstLifts) {
    std::vector<int> counts;
    page.Listen(screen.runtime.GetInput().OnFingerDown, [&](int count) { counts.push_back(count); });
    screen.Push(Began, outside, 1);
    screen.Push(Began, inside, 2);
    screen.Push(Ended, outside, 1);
    // Finger 2 pressed and released on the button, but it was not the first finger down, and the
    // lifting of finger 1 does not promote it.
    screen.Push(Ended, inside, 2);
    screen.Frame();
    EXPECT_EQ(clicks, 0);
    screen.Tap(button);
    EXPECT_EQ(clicks, 1);
    // The fingers that are down at each press: 1, then 2, and 1 again for the later tap, as both
    // had lifted by then.
    EXPECT_THAT(counts, testing::ElementsAre(1, 2, 1));
}

TEST_F(Touches, OnlyTheTopmostTargetIsReached) {
    const auto isReached = [&] {
        // ControlAt takes screen pixels, so the canvas point is converted first.
        return screen.runtime.GetInput().ControlAt(screen.Root().PixelAt(inside)) == &button;
    };
    // A child without a control of its own passes the hit on to the button around it.
    button.Add<EmptyImage>();
    EXPECT_TRUE(isReached());

    auto& cover = screen.runtime.AddOverlay().AddAt(Placement::At(Anchor::TopRight, {10, 10}));
    // The cover itself is a small square in the far corner; this child reaches over the whole
    // screen and does the covering.
    cover.AddAt<EmptyImage>(Placement::At(Anchor::Center, {9000, 9000}));
    cover.SetOpacity(0);
    // An opacity of 0 hides the cover but does not let touches through; that takes
    // SetBlocksHits(false).
    EXPECT_FALSE(isReached());
    cover.SetBlocksHits(false);
    EXPECT_TRUE(isReached());
    cover.SetBlocksHits(true);
    // With clipping, the child can be hit only inside the cover's 10 by 10 corner, away from the
    // button.
    cover.SetClipsChildren(true);
    EXPECT_TRUE(isReached());
    button.SetScale({0, 0});
    EXPECT_FALSE(isReached());
}

TEST_F(Touches, InputOutlivesAControlThatIsDestroyedOrFails) {
    CapturedLog log;
    auto& doomed = page.Add<Button>("doomed");
    screen.Push(Began, inside);
    screen.Frame();
    doomed.Destroy();
    screen.Frame();
    screen.Push(Ended, inside);
    screen.Frame();
    // The release lands on the button that was below, but the press belonged to the destroyed
    // control, so nothing is clicked.
    EXPECT_EQ(clicks, 0);

    auto& faulty = page.Add<Button>("faulty");
    faulty.Listen(faulty.OnClick, [&] {
        faulty.Destroy();
        throw std::runtime_error("oops");
    });
    // Two taps in one frame. The first reaches the faulty control, which destroys itself and
    // throws; the second must already find the button below it.
    for (const auto phase : {Began, Ended, Began, Ended}) screen.Push(phase, inside);
    screen.Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log.errors.size(), 1);
}

TEST(Keys, AKeyWorksTheTopmostControlThatAnswersToItAndThatATapCouldReach) {
    Screen screen;
    std::vector<std::string> worked;
    const auto add = [&](Element& parent, const char* name, const Placement& where) -> Button& {
        auto& button = parent.AddAt<Button>(where, name);
        // The name is copied into the listener, which outlives this call, while worked is shared
        // with press.
        button.Listen(button.OnClick, [&worked, name] { worked.emplace_back(name); });
        return button;
    };
    const auto press = [&](Key key) {
        // Empties the list first, so a result holds only the controls that this key worked.
        worked.clear();
        screen.runtime.GetInput().PushKey(key);
        screen.Frame();
        return worked;
    };
    // The order of adding is the order of stacking: the corner and the handle lie over the page.
    auto& page = add(screen.Root(), "page", Placement::Fill());
    auto& corner = add(screen.Root(), "corner", Placement::At(Anchor::TopLeft, {200, 200}));
    auto& handle = add(screen.Root(), "handle", Placement::At(Anchor::Top, {200, 200}));
    auto& field =
        screen.Root().AddAt<InputField>(Placement::At(Anchor::Bottom, {400, 100}), "field", InputFieldStyle{});
    page.SetKeys({Key::Space, Key::Enter});
    corner.SetKeys({Key::Space, Key::Escape});
    // Lies above the corner, but the fallback rank makes it wait until no control of normal rank
    // can take Escape.
    handle.SetKeys({Key::Escape}, KeyRank::Fallback);
    screen.Frame();
    EXPECT_THAT(press(Key::Space), ElementsAre("corner"));
    EXPECT_THAT(press(Key::Enter), ElementsAre("page"));
    EXPECT_THAT(press(Key::Escape), ElementsAre("corner"));
    EXPECT_THAT(press(Key::Left), IsEmpty());

    // Out of reach: covered, off, or in a group that lets taps through.
    auto& cover = add(screen.Root(), "cover", Placement::At(Anchor::TopLeft, {300, 300}));
    EXPECT_THAT(press(Key::Space), ElementsAre("page"));
    EXPECT_THAT(press(Key::Escape), ElementsAre("handle"));
    cover.Destroy();
    corner.SetEnabled(false);
    EXPECT_THAT(press(Key::Escape), ElementsAre("handle"));
    corner.SetEnabled(true);
    // Taps pass through the corner now, so keys do as well: Space goes to the page below.
    corner.SetGroup({.blocksHits = false});
    EXPECT_THAT(press(Key::Space), ElementsAre("page"));
    corner.SetGroup({});
    page.SetActive(false);
    EXPECT_THAT(press(Key::Enter), IsEmpty());
    page.SetActive(true);

    // While a name is typed, Space and Enter are the field's; Escape is not.
    screen.Tap(field);
    EXPECT_THAT(press(Key::Space), IsEmpty());
    EXPECT_THAT(press(Key::Escape), ElementsAre("corner"));
    // The first Enter ends the typing and goes no further; the second finds no field at work and
    // reaches the page.
    EXPECT_THAT(press(Key::Enter), IsEmpty());
    EXPECT_THAT(press(Key::Enter), ElementsAre("page"));
}

TEST(Toggle, AGroupKeepsExactlyOneOn) {
    // Declared before the screen and so destroyed after it, as the toggles are given a pointer to
    // the group.
    ToggleGroup group;
    Screen screen;
    std::vector<std::string> changes;
    const auto add = [&](const std::string& name, Vec2 anchor) -> Toggle& {
        auto& toggle = screen.Root().AddAt<Toggle>(Placement::At(anchor, {200, 200}), name, &group);
        toggle.Listen(toggle.OnValueChanged,
                      [&changes, name](bool isOn) { changes.push_back((isOn ? "+" : "-") + name); });
        return toggle;
    };
    auto& left = add("left", Anchor::Left);
    auto& right = add("right", Anchor::Right);
    left.SetIsOn(true);
    // Tapping the toggle that is on leaves it on, so nothing is reported.
    screen.Tap(left);
    screen.Tap(right);
    right.Destroy();
    screen.Tap(left);
    // Turning right on reports left's "-" first. Destroying right reports no "-right", and left
    // can come on again after it.
    EXPECT_THAT(changes, testing::ElementsAre("+left", "-left", "+right", "+left"));
}

TEST(Slider, FillsItsShareOfTheTrack) {
    Screen screen;
    auto& slider = screen.Root().AddAt<Slider>(Placement::At(Anchor::BottomLeft, {400, 20}), SliderStyle{});
    const Element& fill = *slider.Children().front();
    slider.SetValue(0.25f);
    EXPECT_EQ(fill.CanvasRect(), (Rect{0, 0, 100, 20}));
    // Beyond the end of the track, so it counts as full: after the track is widened the fill is
    // 800, not 2400.
    slider.SetValue(3);
    slider.SetSizeDelta({800, 20});
    screen.Frame();
    EXPECT_EQ(fill.Size().x, 800);
}

}  // namespace
}  // namespace dogear
