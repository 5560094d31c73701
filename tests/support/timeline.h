#pragma once

#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/scope.h"
#include "support/start_time.h"

namespace dogear {

/// Game time on a virtual clock, for tests that need no screen.
struct Timeline {
    VirtualClock clock{StartTime()};
    Scheduler scheduler;
    Scope scope{scheduler};

    /// One frame, after a sleep of any length.
    void Frame(double elapsed = 1.0 / 60) {
        clock.Advance(elapsed);
        scheduler.BeginFrame(elapsed);
        scheduler.ResumeWaits();
        scheduler.AdvanceTweens();
        scheduler.EndFrame();
    }

    /// Sixty frames a second.
    void Run(double seconds) {
        for (long frames = std::lround(seconds * 60); frames > 0; --frames) Frame();
    }
};

}  // namespace dogear
