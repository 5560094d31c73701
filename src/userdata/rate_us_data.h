/*
 * Holds the saved state of the rating prompt: whether it is done with, its showings so far and the
 * date for the next. Each setter stores its value and reports a change, which is what gets it
 * saved.
 */
#pragma once

#include <string>

#include "platform/core/date_time.h"
#include "userdata/saved_record.h"

namespace dogear {

/// What the rating prompt remembers.
class RateUsData final : public SavedRecord {
public:
    [[nodiscard]] bool IsCompleted() const { return isCompleted; }
    void SetIsCompleted(bool value) { Store(isCompleted, value); }
    [[nodiscard]] bool WasShown() const { return wasShown; }
    void SetWasShown(bool value) { Store(wasShown, value); }
    [[nodiscard]] int ShownSessionNumber() const { return shownSessionNumber; }
    void SetShownSessionNumber(int value) { Store(shownSessionNumber, value); }
    /// A reading of the local clock, to the second; `localNow` if none is stored or it can't be read.
    [[nodiscard]] DateTime NextAllowShowDate(DateTime localNow) const;
    // Stores what the clock shows, without a time zone: 09:00 still reads as 09:00 after the zone
    // has changed.
    void SetNextAllowShowDate(DateTime localDate);
    [[nodiscard]] int ShowNumber() const { return showNumber; }
    void SetShowNumber(int value) { Store(showNumber, value); }

    static void VisitFields(auto& self, auto& visit) {
        visit("isCompleted", self.isCompleted);
        visit("wasShown", self.wasShown);
        visit("shownSessionNumber", self.shownSessionNumber);
        visit("nextAllowShowDate", self.nextAllowShowDate);
        visit("showNumber", self.showNumber);
    }

private:
    bool isCompleted = false;
    bool wasShown = false;
    int shownSessionNumber = 0;
    // Empty until a date is set, and then `NextAllowShowDate` gives back the time it was passed.
    std::string nextAllowShowDate;
    int showNumber = 0;
};

}  // namespace dogear
