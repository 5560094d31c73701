/*
 * Does the calendar arithmetic of `DateTime` and converts it between civil fields, Unix seconds,
 * ISO text, a packed integer and the device's time zone. Nearly everything reduces to a tick
 * count, which the constructor clamps to the years 1 to 9999. The `<chrono>` calendar counts days
 * from 1970, so `UnixEpochDay` shifts between its days and those counted from year 1. The zone can
 * be asked only by UTC instant, which makes the way from local time to UTC the harder one.
 */
#include "platform/core/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <limits>

namespace dogear {
namespace {

constexpr std::int64_t TicksPerDay = 86'400 * DateTime::TicksPerSecond;
constexpr std::int64_t UnixEpochDay = 719'162;
constexpr std::int64_t UnixEpochTicks = UnixEpochDay * TicksPerDay;
// The last tick of the year 9999. It is below 2^62, so a tick count never touches the two kind
// bits.
constexpr std::int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;

constexpr std::uint64_t UtcBit = 1ULL << 62U;
constexpr std::uint64_t LocalBit = 1ULL << 63U;
constexpr std::uint64_t TicksMask = UtcBit - 1;

std::int32_t ZoneOffsetSeconds(std::int64_t utcTicks) {
    // Each side is cut to whole seconds before subtracting, so for ticks from 0 up an instant
    // before 1970 rounds down, not towards zero.
    const std::time_t instant = utcTicks / DateTime::TicksPerSecond - UnixEpochTicks / DateTime::TicksPerSecond;
    std::tm local{};
    tzset();  // The device may have changed its zone while the game ran.
    localtime_r(&instant, &local);
    return static_cast<std::int32_t>(local.tm_gmtoff);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : ticks(std::clamp<std::int64_t>(ticks, 0, MaxTicks)), kind(kind) {}

std::optional<DateTime> DateTime::FromCivil(const CivilTime& civil, DateTimeKind kind) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    if (!within(civil.year, 1, 9999) || !within(civil.month, 1, 12) || !within(civil.day, 1, 31) ||
        !within(civil.hour, 0, 23) || !within(civil.minute, 0, 59) || !within(civil.second, 0, 59)) {
        return std::nullopt;
    }
    // A day such as 30 February passes the range checks above and is caught by `ok()`.
    const auto date = std::chrono::year(civil.year) / civil.month / civil.day;
    if (!date.ok()) return std::nullopt;
    const std::int64_t day = std::chrono::sys_days(date).time_since_epoch().count() + UnixEpochDay;
    return DateTime(day * TicksPerDay, kind).AddSeconds((civil.hour * 60 + civil.minute) * 60 + civil.second);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return DateTime(UnixEpochTicks, DateTimeKind::Utc).AddSeconds(seconds);
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary) {
    const auto bits = static_cast<std::uint64_t>(binary);
    // For a local date these 62 bits hold a UTC instant that may have been negative. Midnight at
    // the start of year 1, two hours ahead of UTC, is stored as 2^62 minus two hours of ticks,
    // which the wrap test below recognises by its closeness to the top.
    const auto ticks = static_cast<std::int64_t>(bits & TicksMask);
    if ((bits & LocalBit) == 0) {
        if (ticks > MaxTicks) return std::nullopt;
        return DateTime(ticks, (bits & UtcBit) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified);
    }
    // The instant of a local date may lie up to a day outside the range; below it, the ticks have wrapped round.
    const bool hasWrapped = ticks > static_cast<std::int64_t>(TicksMask) - TicksPerDay;
    if (!hasWrapped && ticks > MaxTicks + TicksPerDay) return std::nullopt;
    // A wrapped instant is taken as 0, and one past the end is clamped to `MaxTicks` by the
    // constructor.
    return DateTime(hasWrapped ? 0 : ticks, DateTimeKind::Utc).ToLocalTime();
}

std::optional<DateTime> DateTime::FromIsoText(std::string_view text) {
    CivilTime civil;
    // Reads one number and the separator after it, and drops both from `text`, so the calls below
    // must run in the order of the fields. `&&` ends the reading at the first failure.
    const auto read = [&text](int& field, char separator) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), field);
        text.remove_prefix(static_cast<size_t>(end - text.data()));
        if (error != std::errc() || !text.starts_with(separator)) return false;
        text.remove_prefix(1);
        return true;
    };
    const bool isRead = read(civil.year, '-') && read(civil.month, '-') && read(civil.day, 'T') &&
                        read(civil.hour, ':') && read(civil.minute, ':') && read(civil.second, 'Z');
    // Anything after the "Z" makes the text invalid; the ranges of the fields are left to
    // `FromCivil`.
    return isRead && text.empty() ? FromCivil(civil, DateTimeKind::Utc) : std::nullopt;
}

CivilTime DateTime::Civil() const {
    const std::chrono::year_month_day date(
        std::chrono::sys_days(std::chrono::days(ticks / TicksPerDay - UnixEpochDay)));
    // The second of the day, with the fraction dropped: 45,296 becomes 12:34:56.
    const auto second = static_cast<int>(ticks % TicksPerDay / TicksPerSecond);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = second / 3600,
            .minute = second / 60 % 60,
            .second = second % 60};
}

std::int64_t DateTime::ToUnixSeconds() const {
    return (ToUniversalTime().ticks - UnixEpochTicks) / TicksPerSecond;
}

std::int64_t DateTime::ToBinary() const {
    if (kind == DateTimeKind::Local) {
        // The mask keeps the sign bits of a negative instant out of the kind bits.
        return static_cast<std::int64_t>(LocalBit | (static_cast<std::uint64_t>(ticks - UtcOffsetTicks()) & TicksMask));
    }
    return kind == DateTimeKind::Utc ? ticks + static_cast<std::int64_t>(UtcBit) : ticks;
}

std::string DateTime::ToIsoText() const {
    const CivilTime utc = ToUniversalTime().Civil();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", utc.year, utc.month, utc.day, utc.hour, utc.minute,
                       utc.second);
}

DateTime DateTime::ToLocalTime() const {
    // An unspecified date is read as UTC here, but as local time in `ToUniversalTime`.
    if (kind == DateTimeKind::Local) return *this;
    const std::int32_t offset = ZoneOffsetSeconds(ticks);
    DateTime local(ticks + offset * TicksPerSecond, DateTimeKind::Local);
    local.knownOffsetSeconds = offset;
    return local;
}

DateTime DateTime::ToUniversalTime() const {
    return kind == DateTimeKind::Utc ? *this : DateTime(ticks - UtcOffsetTicks(), DateTimeKind::Utc);
}

DateTime DateTime::AddTicks(std::int64_t count) const {
    // With the count clamped, the sum stays within twice `MaxTicks`, about 6.3e18, which fits 64
    // bits; the constructor then clamps the result. A known offset is not carried over, as another
    // one may hold at the new time.
    return {ticks + std::clamp(count, -MaxTicks, MaxTicks), kind};
}

int DateTime::WholeSecondsUntil(DateTime later) const {
    // Adding a second less one tick rounds up: one tick left counts as 1 second.
    const std::int64_t seconds = (later.ticks - ticks + TicksPerSecond - 1) / TicksPerSecond;
    return static_cast<int>(std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<int>::max()));
}

std::int64_t DateTime::UtcOffsetTicks() const {
    if (knownOffsetSeconds) return *knownOffsetSeconds * TicksPerSecond;
    // The zone is asked by instant, so a first guess at the offset finds the instant to ask about.
    const std::int64_t guess = ticks - ZoneOffsetSeconds(ticks) * TicksPerSecond;
    // Say the zone goes from +1 to +2 hours at 01:00 UTC and the local time is 01:30 that day. The
    // first lookup takes 01:30 as UTC and finds +2; the guess, 23:30 the day before, then gives
    // the right +1.
    return ZoneOffsetSeconds(guess) * TicksPerSecond;
}

}  // namespace dogear
