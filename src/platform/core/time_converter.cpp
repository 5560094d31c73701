/*
 * The single components all come from `GetTimerData`, which divides whole seconds, so they agree
 * on where one unit turns into the next.
 */
#include "platform/core/time_converter.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>

namespace dogear::TimeConverter {

std::chrono::milliseconds GetTimeSpan(double seconds) {
    return std::chrono::milliseconds(std::llround(seconds * 1000));
}

TimerData GetTimerData(double seconds) {
    // Rounding comes before the cut to whole seconds: 59.9996 becomes 60000 ms and so 1 minute,
    // while 59.9994 becomes 59999 ms and stays at 59 seconds.
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(GetTimeSpan(seconds)).count();
    return {static_cast<int>(whole / 86'400), static_cast<int>(whole / 3600 % 24), static_cast<int>(whole / 60 % 60),
            static_cast<int>(whole % 60)};
}

std::string TimerFormat(double seconds) {
    const TimerData time = GetTimerData(std::abs(seconds));
    const int hours = FullHours(time);
    // The sign needs at least one full hour: -3600 gives "-01:00:00" and -90 gives "00:01:30".
    return fmt::format("{}{:02}:{:02}:{:02}", seconds < 0 && hours > 0 ? "-" : "", hours, time.minutes, time.seconds);
}

int Days(double seconds) {
    return GetTimerData(seconds).days;
}

int Hours(double seconds) {
    return GetTimerData(seconds).hours;
}

int Minutes(double seconds) {
    return GetTimerData(seconds).minutes;
}

int Seconds(double seconds) {
    return GetTimerData(seconds).seconds;
}

int FullHours(const TimerData& timerData) {
    return timerData.hours + timerData.days * 24;
}

int GetFullMinutes(const TimerData& timerData) {
    // 1 day, 1 hour and 1 minute give 25 * 60 + 1 = 1501.
    return timerData.minutes + FullHours(timerData) * 60;
}

}  // namespace dogear::TimeConverter
