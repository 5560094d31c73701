/*
 * Adds up game time by closing the current stretch whenever a flag changes or the sum is taken.
 * `Count` must run before the flag is set, so that each stretch is measured under the state it was
 * spent in.
 */
#include "platform/core/frame_clock.h"

#include <algorithm>
#include <utility>

namespace dogear {

void FrameClock::SetWorking(bool value) {
    Count();
    isWorking = value;
}

void FrameClock::SetPaused(bool value) {
    Count();
    isPaused = value;
}

double FrameClock::TakeElapsed() {
    Count();
    return std::exchange(elapsedAtMark, 0);
}

double FrameClock::ElapsedAt(double now) const {
    if (isPaused) return elapsedAtMark;
    // Half a second of work adds 0.1, half a second of sleep all of it.
    return elapsedAtMark + (isWorking ? std::min(now - mark, MaxWorkSeconds) : now - mark);
}

void FrameClock::Count() {
    // The mark moves on even in a pause, so paused time is not counted after resuming.
    const double now = clock.SteadySeconds();
    elapsedAtMark = ElapsedAt(now);
    mark = now;
}

}  // namespace dogear
