#pragma once

#include <optional>

#include "userdata/saved_date.h"
#include "userdata/saved_record.h"

namespace dogear {

/// The wait for the free key.
class FreeKeyUserData final : public SavedRecord {
public:
    /// When the wait began, in UTC; none while no wait runs.
    [[nodiscard]] std::optional<DateTime> Date() const { return DateOf(date); }
    void SetDate(std::optional<DateTime> value) { Store(date, std::optional<SavedDate>(value)); }

    static void VisitFields(auto& self, auto& visit) { visit("dateString", self.date); }

private:
    std::optional<SavedDate> date;
};

}  // namespace dogear
