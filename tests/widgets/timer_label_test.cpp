/*
 * These tests drive countdown labels with simulated time and check their text, their events and
 * when they ask for the next frame. A label shows whole seconds rounded down, so 29.98 seconds
 * left reads 29. The fixture counts expiries from its constructor on, and a test that sets the
 * timer up more than once has to reset that count itself.
 */
#include "widgets/timer_label.h"

#include <gmock/gmock.h>

#include "support/screen.h"

namespace dogear {
namespace {

struct Countdown : testing::Test {
    Countdown() {
        timer.Listen(timer.OnTimerExpired, [this] { ++expiries; });
    }

    [[nodiscard]] const std::string& Text() const { return timer.TextLabel().Text(); }

    Screen screen;
    TimerLabel& timer = screen.Root().Add<TimerLabel>(TextStyle{});
    int expiries = 0;
};

TEST_F(Countdown, EachSecondTakesOneFrameHoweverLateTheLoopWakes) {
    for (const double lateness : {0.0, 0.2}) {
        timer.Setup(30);
        EXPECT_EQ(Text(), "00:00:30");
        // This short frame takes the time left just under 30, so the loop starts at 29.
        screen.Frame();
        expiries = 0;
        for (int left = 29; left >= 0; --left) {
            ASSERT_EQ(Text(), TimeConverter::TimerFormat(left));
            ASSERT_EQ(expiries, 0);
            // The loop sleeps as long as the runtime asks, plus the lateness. Waking 0.2 seconds
            // late must shorten the next wait and not add up, or a second would be skipped.
            screen.Frame(screen.runtime.SecondsUntilNextFrame().value() + lateness);
        }
        EXPECT_EQ(expiries, 1);
        EXPECT_EQ(Text(), "00:00:00");
        EXPECT_TRUE(screen.IsAtRest());
    }
}

TEST_F(Countdown, AHiddenOneSleepsAndIsRightAsSoonAsItIsShown) {
    timer.Setup(100);
    timer.SetActive(false);
    screen.Frame(39.5);
    EXPECT_TRUE(screen.IsAtRest());
    timer.SetActive(true);
    // Of 100 seconds 39.5 went by unseen, and the 60.5 left read as one minute before any further
    // frame.
    EXPECT_EQ(Text(), "00:01:00");

    timer.SetActive(false);
    screen.Frame(500);
    timer.SetActive(true);
    EXPECT_EQ(Text(), "00:00:00");
    screen.Run(2);
    EXPECT_EQ(expiries, 1);
}

TEST_F(Countdown, ItCanBeRestartedFromItsExpiryAndStopped) {
    timer.Listen(timer.OnTimerExpired, [this] { timer.Setup(10); });
    timer.Setup(0.5);
    // The first countdown ends after 0.5 seconds and its listener starts one of 10, of which 1.5
    // seconds pass here. The 8.5 left read 00:00:08, and stay so once stopped.
    screen.Run(2);
    timer.Stop();
    screen.Run(20);
    EXPECT_EQ(Text(), "00:00:08");
    EXPECT_EQ(expiries, 1);
}

TEST_F(Countdown, ItTellsOfMinutesAndOfHoursThatDrop) {
    int hours = 0;
    std::vector<TimerData> minutes;
    timer.Listen(timer.OnHourEnded, [&] { ++hours; });
    timer.Listen(timer.OnMinutesChanged, [&](TimerData left) { minutes.push_back(left); });
    timer.Setup(25 * 3600 + 1.5);
    // The second frame goes from 25:00:00.5 to 24:59:59.5, or 1 day, 0 hours, 59 minutes and 59
    // seconds. The two jumps of an hour find the minutes at 59 before and after, so no further
    // change of minutes is told.
    for (const double seconds : {1, 1, 1, 3600, 3600}) screen.Frame(seconds);
    EXPECT_EQ(hours, 1);
    EXPECT_THAT(minutes, testing::ElementsAre(TimerData{1, 0, 59, 59}));
}

TEST_F(Countdown, OnlyAnUnscaledOneRunsWhileGameTimeStandsStill) {
    auto& unscaled = screen.Root().Add<TimerLabel>(TextStyle{}, /*useUnscaledTime=*/true);
    auto& mirror = screen.Root().Add<TimerLabel>(TextStyle{});
    auto& gone = screen.Root().Add<TimerLabel>(TextStyle{});
    unscaled.AddLabelForSync(gone);
    unscaled.AddLabelForSync(mirror);
    // A synced label may go before the one that feeds it, which must then still reach the mirror
    // added after it.
    gone.Destroy();
    screen.runtime.SetTimeScale(0);
    timer.Setup(10);
    unscaled.Setup(10);
    screen.Run(2.5);
    EXPECT_EQ(Text(), "00:00:10");
    EXPECT_EQ(mirror.TextLabel().Text(), "00:00:07");
}

}  // namespace
}  // namespace dogear
