#pragma once

#include "platform/core/clock.h"

namespace dogear {

/// Measures how much game time passes from frame to frame: all of a sleep, none of a pause, and of a frame's own
/// work only so much, so that animations do not jump ahead after a frame that blocked.
class FrameClock {
public:
    static constexpr double MaxWorkSeconds = 0.1;

    explicit FrameClock(const IClock& clock) : clock(clock), mark(clock.SteadySeconds()) {}

    void SetWorking(bool value);
    void SetPaused(bool value);

    /// Since the last `TakeElapsed`.
    [[nodiscard]] double Elapsed() const { return ElapsedAt(clock.SteadySeconds()); }
    double TakeElapsed();

private:
    [[nodiscard]] double ElapsedAt(double now) const;
    void Count();

    const IClock& clock;
    double mark;
    double elapsedAtMark = 0;
    bool isWorking = false;
    bool isPaused = false;
};

}  // namespace dogear
