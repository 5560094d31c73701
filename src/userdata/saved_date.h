#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/date_time.h"

namespace dogear {

/// A date in its saved form, in which a local time stays the same instant when the time zone changes.
class SavedDate {
public:
    SavedDate() = default;
    explicit SavedDate(DateTime date) : binary(date.ToBinary()) {}

    /// None if the number is no date.
    static std::optional<SavedDate> FromBinary(std::int64_t binary) {
        if (!DateTime::FromBinary(binary)) return std::nullopt;
        SavedDate date;
        date.binary = binary;
        return date;
    }

    [[nodiscard]] std::int64_t Binary() const { return binary; }
    [[nodiscard]] DateTime Date() const { return DateTime::FromBinary(binary).value_or(DateTime()); }

private:
    std::int64_t binary = 0;
};

[[nodiscard]] inline std::optional<DateTime> DateOf(const std::optional<SavedDate>& saved) {
    return saved ? std::optional(saved->Date()) : std::nullopt;
}

}  // namespace dogear
