#pragma once

#include <optional>

#include "userdata/saved_date.h"
#include "userdata/saved_record.h"

namespace dogear {

/// The player's notification switch and the pending free-key notice.
class NotificationData final : public SavedRecord {
public:
    [[nodiscard]] bool IsNotificationsOn() const { return isNotificationsOn; }
    void SetIsNotificationsOn(bool value) { Store(isNotificationsOn, value); }
    /// When the notice is due, in local time.
    [[nodiscard]] std::optional<DateTime> FreeKeyDate() const { return DateOf(freeKeyDate); }
    void SetFreeKeyDate(std::optional<DateTime> value) { Store(freeKeyDate, std::optional<SavedDate>(value)); }

    static void VisitFields(auto& self, auto& visit) {
        visit("isNotificationsOn", self.isNotificationsOn);
        visit("freeKeyDate", self.freeKeyDate);
    }

private:
    bool isNotificationsOn = true;
    std::optional<SavedDate> freeKeyDate;
};

}  // namespace dogear
