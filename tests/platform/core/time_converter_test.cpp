/*
 * Checks the conversion between seconds, clock text and the parts of a duration.
 */
#include "platform/core/time_converter.h"

#include <gmock/gmock.h>

namespace dogear {
namespace {

TEST(TimeConverter, RoundsToMillisecondsAndThenDropsTheFraction) {
    // 3599.9996 rounds to 3600.000 and so shows a full hour, while 59.6 keeps its fraction until
    // that is dropped.
    const std::pair<double, const char*> cases[]{{0, "00:00:00"},         {59.6, "00:00:59"},   {3661.5, "01:01:01"},
                                                 {3599.9996, "01:00:00"}, {90'000, "25:00:00"}, {360'000, "100:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeConverter::TimerFormat(seconds), text);
}

TEST(TimeConverter, TakesADurationApartAndPutsItTogether) {
    EXPECT_EQ(TimeConverter::GetTimerData(93'784), (TimerData{1, 2, 3, 4}));
    EXPECT_EQ(TimeConverter::GetTimerData(-93'784.5), (TimerData{-1, -2, -3, -4}));
    // 1440 + 120 + 3; the 4 seconds don't count.
    EXPECT_EQ(TimeConverter::GetFullMinutes({1, 2, 3, 4}), 1563);
}

}  // namespace
}  // namespace dogear
