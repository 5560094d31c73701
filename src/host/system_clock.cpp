#include "host/system_clock.h"

#include <chrono>
#include <ctime>

namespace dogear {

DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(0).AddTicks(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

double SystemClock::SteadySeconds() const {
    // Unlike the standard library's steady clock, this one counts a suspended machine's sleep, as a countdown must.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace dogear
