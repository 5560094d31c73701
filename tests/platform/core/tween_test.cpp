/*
 * Plays tweens on a simulated Timeline and reads the animated floats between frames. Slide makes
 * the linear tween that most tests use, so the expected value is simply the share of time passed.
 * The tests cover sequences, handles, the end of a target and failures in callbacks.
 */
#include <gtest/gtest.h>

#include "support/captured_log.h"
#include "support/timeline.h"

namespace dogear {
namespace {

// Reads and writes the caller's variable by reference, so that has to outlive the tween. The
// target's lifetime is separate from the scope that plays it.
Tween Slide(const Scope& target, float& value, float end, float duration) {
    const auto get = [&value] { return value; };
    const auto set = [&value](float next) { value = next; };
    return Tween::To(target.GetLifetime(), get, set, end, duration).SetEase(Ease::Linear);
}

TEST(Tweens, ASequenceRunsItsStepsFromTheValuesThatTheyFind) {
    Timeline time;
    float x = 0;
    float y = 0;
    bool isComplete = false;
    time.scope.Play(Slide(time.scope, x, 10, 1)
                        .AppendCallback([&] { x = -10; })
                        .Append(Slide(time.scope, x, 0, 1))
                        .Join(Slide(time.scope, y, 8, 2))
                        .OnComplete([&] { isComplete = true; }));
    // Half of the first slide. The next frame ends at 1.5, half a second after the callback set x
    // to -10, so x is halfway to 0 and y a quarter of the way to 8. Had the second slide taken its
    // start when it was built, x would not be -5.
    time.Frame(0.5);
    EXPECT_FLOAT_EQ(x, 5);
    time.Frame(1);
    EXPECT_FLOAT_EQ(x, -5);
    EXPECT_FLOAT_EQ(y, 2);
    EXPECT_FALSE(isComplete);
    time.Frame(1.5);
    EXPECT_EQ(y, 8);
    EXPECT_TRUE(isComplete);
}

TEST(Tweens, KillingStopsWhereItStandsAndCompletingJumpsToTheEnd) {
    Timeline time;
    float x = 0;
    float y = 0;
    int completions = 0;
    // Adds 10 where the other adds 1, so the sum tells which callback ran.
    const TweenHandle killed = time.scope.Play(Slide(time.scope, x, 10, 1).OnComplete([&] { completions += 10; }));
    const TweenHandle completed = time.scope.Play(Slide(time.scope, y, 10, 1).OnComplete([&] { ++completions; }));
    time.Frame(0.5);
    killed.Kill();
    completed.Complete();
    EXPECT_EQ(y, 10);
    // Completing a killed tween must neither move x nor call back.
    killed.Complete();
    time.Run(1);
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_EQ(completions, 1);
}

TEST(Tweens, ATweenEndsWithItsTarget) {
    Timeline time;
    Scope target = time.scope.MakeChild();
    float x = 0;
    const TweenHandle slide = time.scope.Play(Slide(target, x, 10, 1));
    target.Close();
    time.Run(1);
    EXPECT_FALSE(slide.IsPlaying());
    EXPECT_EQ(x, 0);
}

TEST(Tweens, OneThatBeginsAfterALongSleepStillPlays) {
    Timeline time;
    float x = 0;
    // Begins the frame by hand so that the tween can be added after the 600 seconds have passed
    // but before tweens advance.
    time.scheduler.BeginFrame(600);
    time.scope.Play(Slide(time.scope, x, 10, 1));
    time.scheduler.AdvanceTweens();
    EXPECT_EQ(x, 0);
}

TEST(Tweens, OneThatFailsHoldsUpNoOther) {
    Timeline time;
    const CapturedLog log;
    float x = 0;
    // Played first, so its exception comes up in the same frame in which the slide still has to
    // move.
    time.scope.Play(Tween().OnComplete([] { throw std::runtime_error("torn page"); }));
    time.scope.Play(Slide(time.scope, x, 10, 1));
    time.Frame(0.5);
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_EQ(log.errors.size(), 1);
}

}  // namespace
}  // namespace dogear
