#pragma once

#include <chrono>
#include <string>

namespace dogear {

/// The components of a duration; those of a negative one are negative.
struct TimerData {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    friend bool operator==(const TimerData&, const TimerData&) = default;
};

/// Takes a number of seconds apart, after rounding it to milliseconds.
namespace TimeConverter {

inline constexpr const char* Tag = "TimeConverter";

[[nodiscard]] std::chrono::milliseconds GetTimeSpan(double seconds);
[[nodiscard]] TimerData GetTimerData(double seconds);
/// As in "25:00:00": the hours are never folded into days.
[[nodiscard]] std::string TimerFormat(double seconds);

[[nodiscard]] int Days(double seconds);
[[nodiscard]] int Hours(double seconds);
[[nodiscard]] int Minutes(double seconds);
[[nodiscard]] int Seconds(double seconds);

[[nodiscard]] int FullHours(const TimerData& timerData);
[[nodiscard]] int GetFullMinutes(const TimerData& timerData);

}  // namespace TimeConverter
}  // namespace dogear
