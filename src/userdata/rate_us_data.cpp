/*
 * Stores the date of the next rating prompt as text and reads it back from either of two layouts.
 */
#include "userdata/rate_us_data.h"

#include <fmt/core.h>

#include <cstdio>

namespace dogear {
namespace {

/// Reads "12/31/2030 23:59:59" or "2030-12-31T23:59:59"; blanks, leading zeros and the time are optional.
std::optional<DateTime> ParseLocalDate(const std::string& text) {
    CivilTime t;
    // Three fields make a date. For "2030-12-31" the first pattern reads 20 as the month and stops
    // with one field; the second then overwrites it with 12.
    const bool hasDay = std::sscanf(text.c_str(), "%2d /%2d /%4d %2d:%2d:%2d", &t.month, &t.day, &t.year, &t.hour,
                                    &t.minute, &t.second) >= 3 ||
                        std::sscanf(text.c_str(), "%4d-%2d-%2d%*[T ]%2d:%2d:%2d", &t.year, &t.month, &t.day, &t.hour,
                                    &t.minute, &t.second) >= 3;
    return hasDay ? DateTime::FromCivil(t, DateTimeKind::Local) : std::nullopt;
}

}  // namespace

DateTime RateUsData::NextAllowShowDate(DateTime localNow) const {
    return ParseLocalDate(nextAllowShowDate).value_or(localNow);
}

void RateUsData::SetNextAllowShowDate(DateTime localDate) {
    const CivilTime t = localDate.Civil();
    // Month first, as the first pattern of `ParseLocalDate` expects.
    Store(nextAllowShowDate,
          fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", t.month, t.day, t.year, t.hour, t.minute, t.second));
}

}  // namespace dogear
