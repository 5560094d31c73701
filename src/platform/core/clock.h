#pragma once

#include <cmath>

#include "platform/core/date_time.h"

namespace dogear {

/// The device's clocks: the only source of time in the game.
class IClock {
public:
    virtual ~IClock() = default;

    /// The date as the device believes it. The player can change it.
    [[nodiscard]] virtual DateTime UtcNow() const = 0;
    /// Seconds since some fixed moment; never jumps.
    [[nodiscard]] virtual double SteadySeconds() const = 0;

    [[nodiscard]] DateTime LocalNow() const { return UtcNow().ToLocalTime(); }
};

/// A clock that moves only when it is told to.
class VirtualClock final : public IClock {
public:
    explicit VirtualClock(DateTime utcNow) : start(utcNow) {}

    [[nodiscard]] DateTime UtcNow() const override { return start.AddTicks(ElapsedTicks()); }
    [[nodiscard]] double SteadySeconds() const override { return elapsed; }

    void Advance(double seconds) { elapsed += seconds; }
    /// As when the player changes the date: no time passes.
    void SetUtcNow(DateTime utcNow) { start = utcNow.AddTicks(-ElapsedTicks()); }

private:
    [[nodiscard]] std::int64_t ElapsedTicks() const { return std::llround(elapsed * DateTime::TicksPerSecond); }

    DateTime start;
    double elapsed = 0;
};

}  // namespace dogear
