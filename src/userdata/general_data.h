#pragma once

#include <optional>
#include <string>

#include "userdata/saved_record.h"

namespace dogear {

/// The launch counters.
class GeneralData final : public SavedRecord {
public:
    [[nodiscard]] int SessionNumber() const { return sessionNumber; }
    void SetSessionNumber(int value) { Store(sessionNumber, value); }
    [[nodiscard]] bool IsFirstLaunch() const { return isFirstLaunch; }
    /// Ends the first launch; does nothing on a later one.
    void SetNextLaunch();

    static void VisitFields(auto& self, auto& visit) {
        visit("sessionNumber", self.sessionNumber);
        visit("isFirstLaunch", self.isFirstLaunch);
    }

private:
    int sessionNumber = 0;
    bool isFirstLaunch = true;
};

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
    std::string nextAllowShowDate;
    int showNumber = 0;
};

/// The player's notification switch and the pending free-key notice.
class NotificationData final : public SavedRecord {
public:
    [[nodiscard]] bool IsNotificationsOn() const { return isNotificationsOn; }
    void SetIsNotificationsOn(bool value) { Store(isNotificationsOn, value); }
    /// When the notice is due, in local time.
    [[nodiscard]] std::optional<DateTime> FreeKeyDate() const;
    void SetFreeKeyDate(std::optional<DateTime> value) { Store(freeKeyDate, std::optional<SavedDate>(value)); }

    static void VisitFields(auto& self, auto& visit) {
        visit("isNotificationsOn", self.isNotificationsOn);
        visit("freeKeyDate", self.freeKeyDate);
    }

private:
    bool isNotificationsOn = true;
    std::optional<SavedDate> freeKeyDate;
};

/// The wait for the free key.
class FreeKeyUserData final : public SavedRecord {
public:
    /// When the wait began, in UTC; none while no wait runs.
    [[nodiscard]] std::optional<DateTime> Date() const;
    void SetDate(std::optional<DateTime> value) { Store(date, std::optional<SavedDate>(value)); }

    static void VisitFields(auto& self, auto& visit) { visit("dateString", self.date); }

private:
    std::optional<SavedDate> date;
};

}  // namespace dogear
