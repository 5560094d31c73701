#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dogear {

enum class DateTimeKind { Unspecified, Utc, Local };

/// A reading of a calendar and a clock.
struct CivilTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

/// A date of the years 1 to 9999, as 100 ns ticks since their start and the kind of clock that they are read on.
///
/// Local means the device's time zone. Arithmetic stops at the ends of the range. Comparisons and differences
/// look at the ticks alone, so both sides should be of one kind.
class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    DateTime() = default;
    DateTime(std::int64_t ticks, DateTimeKind kind);

    /// None if there is no such day or time of day.
    static std::optional<DateTime> FromCivil(const CivilTime& civil, DateTimeKind kind);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    /// The reverse of `ToBinary`; none if the ticks are out of range.
    static std::optional<DateTime> FromBinary(std::int64_t binary);
    /// Reads the form of `ToIsoText`.
    static std::optional<DateTime> FromIsoText(std::string_view text);

    [[nodiscard]] std::int64_t Ticks() const { return ticks; }
    [[nodiscard]] DateTimeKind Kind() const { return kind; }
    [[nodiscard]] CivilTime Civil() const;
    /// Whole seconds since 1970 began in UTC, truncated towards zero.
    [[nodiscard]] std::int64_t ToUnixSeconds() const;
    /// The kind in the top two bits and the ticks below. A local date keeps its instant in UTC, not its ticks.
    [[nodiscard]] std::int64_t ToBinary() const;
    /// In UTC, as in "2030-01-31T12:00:00Z".
    [[nodiscard]] std::string ToIsoText() const;

    /// A local date stays as it is.
    [[nodiscard]] DateTime ToLocalTime() const;
    /// A UTC date stays as it is.
    [[nodiscard]] DateTime ToUniversalTime() const;

    [[nodiscard]] DateTime AddTicks(std::int64_t count) const;
    [[nodiscard]] DateTime AddSeconds(std::int64_t count) const { return AddTicks(count * TicksPerSecond); }
    [[nodiscard]] DateTime AddDays(int count) const { return AddSeconds(std::int64_t{count} * 86'400); }
    /// The seconds from this date to `later`, rounded up; never below 0.
    [[nodiscard]] int WholeSecondsUntil(DateTime later) const;

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks == b.ticks; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a.ticks <=> b.ticks; }

private:
    [[nodiscard]] std::int64_t UtcOffsetTicks() const;

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    /// Of a local date that was made from an instant: the hour that repeats when summer time ends needs it.
    std::optional<std::int32_t> knownOffsetSeconds;
};

}  // namespace dogear
