/*
 * Pins down how DateTime counts, parses, stores and converts instants. Most cases start from ISO
 * text through Utc and compare either the raw number or the text that comes back. Those on local
 * time set the zone with a TimeZone object first, so they don't depend on the machine's own zone.
 */
#include "platform/core/date_time.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/time_zone.h"

namespace dogear {
namespace {

DateTime Utc(std::string_view text) {
    return DateTime::FromIsoText(text).value();
}

TEST(DateTime, CountsTicksFromTheYearOne) {
    EXPECT_EQ(Utc("0001-01-01T00:00:01Z").Ticks(), 10'000'000);
    EXPECT_EQ(Utc("2000-01-01T00:00:00Z").Ticks(), 630'822'816'000'000'000);
    // Ticks stay below 2^62, which leaves the top two bits for the kind: UTC sets bit 62, a local
    // date the sign bit.
    EXPECT_EQ(Utc("2000-01-01T00:00:00Z").ToBinary(), 630'822'816'000'000'000 + (1LL << 62));
    EXPECT_EQ(Utc("2040-02-29T23:59:59Z").ToUnixSeconds(), 2'214'172'799);
    EXPECT_EQ(Utc("9999-12-31T00:00:00Z").AddDays(24).ToIsoText(), "9999-12-31T23:59:59Z");
}

TEST(DateTime, RefusesWhatIsNoDate) {
    for (const char* text : {"", "2030-02-30T00:00:00Z", "2030-01-31T24:00:00Z", "2030-01-31T12:00:00", "noon"}) {
        EXPECT_FALSE(DateTime::FromIsoText(text)) << text;
    }
    // Without bit 62 this leaves 2^62 - 1 ticks, about 4.6e18, while the year 9999 ends near
    // 3.2e18.
    EXPECT_FALSE(DateTime::FromBinary(std::numeric_limits<std::int64_t>::max()));
}

TEST(DateTime, ALocalDateKeepsItsInstantAcrossZonesAndInTheRepeatedHour) {
    // Berlin sets its clocks back at 01:00 UTC on 27 October 2030, so the last two instants both
    // read 02:30 there.
    for (const char* instant : {"2030-01-31T12:00:00Z", "2030-10-27T00:30:00Z", "2030-10-27T01:30:00Z"}) {
        const TimeZone home(TimeZone::Berlin);
        const std::int64_t stored = Utc(instant).ToLocalTime().ToLocalTime().ToBinary();
        EXPECT_LT(stored, 0);
        const TimeZone abroad(TimeZone::Tokyo);
        EXPECT_EQ(DateTime::FromBinary(stored)->ToIsoText(), instant);
    }
}

TEST(DateTime, ALocalClockReadingFollowsSummerTime) {
    const TimeZone zone(TimeZone::NewYork);
    EXPECT_EQ(DateTime::FromCivil({2030, 3, 9, 19}, DateTimeKind::Local)->ToIsoText(), "2030-03-10T00:00:00Z");
    // A day later on the clock is only 23 hours later: New York moves from five to four hours
    // behind UTC that night.
    EXPECT_EQ(DateTime::FromCivil({2030, 3, 10, 19}, DateTimeKind::Local)->ToIsoText(), "2030-03-10T23:00:00Z");
}

TEST(DateTime, SecondsUntilRoundUpAndStopAtZero) {
    const DateTime now = Utc("2030-01-31T12:00:00Z");
    EXPECT_EQ(now.WholeSecondsUntil(now.AddSeconds(5)), 5);
    EXPECT_EQ(now.WholeSecondsUntil(now.AddSeconds(5).AddTicks(1)), 6);
    EXPECT_EQ(now.WholeSecondsUntil(now.AddSeconds(-5)), 0);
}

}  // namespace
}  // namespace dogear
