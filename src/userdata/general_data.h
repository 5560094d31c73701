#pragma once

#include "userdata/saved_record.h"

namespace dogear {

/// The launch counters.
class GeneralData final : public SavedRecord {
public:
    [[nodiscard]] int SessionNumber() const { return sessionNumber; }
    void SetSessionNumber(int value) { Store(sessionNumber, value); }
    [[nodiscard]] bool IsFirstLaunch() const { return isFirstLaunch; }
    /// Ends the first launch; does nothing on a later one.
    void SetNextLaunch() {
        if (isFirstLaunch) Store(isFirstLaunch, false);
    }

    static void VisitFields(auto& self, auto& visit) {
        visit("sessionNumber", self.sessionNumber);
        visit("isFirstLaunch", self.isFirstLaunch);
    }

private:
    int sessionNumber = 0;
    bool isFirstLaunch = true;
};

}  // namespace dogear
