#pragma once

#include <map>
#include <string>
#include <vector>

#include "userdata/saved_date.h"
#include "userdata/saved_record.h"

namespace dogear {

/// A used slot of the rewarded-ads bonus.
struct BonusTrackerAdsDateData {
    std::string id;
    SavedDate date;

    static void VisitFields(auto& self, auto& visit) {
        visit("id", self.id);
        visit("dateString", self.date);
    }
};

/// The slots of the rewarded-ads bonus that are in use.
class BonusTrackerAdsData final : public SavedRecord {
public:
    /// When each slot was taken, by its id; a copy.
    [[nodiscard]] std::map<std::string, DateTime> Dates() const;
    [[nodiscard]] bool Exists(const std::string& id) const;
    /// Does nothing if the id is there already.
    void Add(const std::string& id, DateTime date);
    void Remove(const std::string& id);

    static void VisitFields(auto& self, auto& visit) { visit("dates", self.dates); }

private:
    std::vector<BonusTrackerAdsDateData> dates;
};

/// When the check-in bonus was last collected.
class BonusTrackerDateData final : public SavedRecord {
public:
    explicit BonusTrackerDateData(DateTime currentDate) : date(currentDate) {}

    [[nodiscard]] DateTime Date() const { return date.Date(); }
    void SetDate(DateTime value) { Store(date, SavedDate(value)); }

    static void VisitFields(auto& self, auto& visit) { visit("dateString", self.date); }

private:
    SavedDate date;
};

/// The stage that a progression bonus has reached, and the actions counted in it.
class BonusTrackerCounterData final : public SavedRecord {
public:
    [[nodiscard]] int ProgressionIndex() const { return progressionIndex; }
    [[nodiscard]] int NumberOfTrackingActions() const { return numberOfTrackingActions; }
    void SetProgression(int index, int numberOfActions);

    static void VisitFields(auto& self, auto& visit) {
        visit("progressionIndex", self.progressionIndex);
        visit("numberOfTrackingActions", self.numberOfTrackingActions);
    }

private:
    int progressionIndex = 0;
    int numberOfTrackingActions = 0;
};

/// The saved state of the four bonuses.
class BonusData final : public SavedRecord {
public:
    /// The first check-in comes one interval after `currentDate`.
    explicit BonusData(DateTime currentDate);

    [[nodiscard]] BonusTrackerAdsData& AdsData() { return adsData; }
    [[nodiscard]] BonusTrackerDateData& DailyCheckInData() { return dailyCheckInData; }
    [[nodiscard]] BonusTrackerCounterData& CompleteChapterData() { return completeChapterCounterData; }
    [[nodiscard]] BonusTrackerCounterData& PurchaseOutfitData() { return purchaseOutfitCounterData; }

    static void VisitFields(auto& self, auto& visit) {
        visit("adsData", self.adsData);
        visit("dailyCheckInData", self.dailyCheckInData);
        visit("completeChapterCounterData", self.completeChapterCounterData);
        visit("purchaseOutfitCounterData", self.purchaseOutfitCounterData);
    }

private:
    BonusTrackerAdsData adsData;
    BonusTrackerDateData dailyCheckInData;
    BonusTrackerCounterData completeChapterCounterData;
    BonusTrackerCounterData purchaseOutfitCounterData;
};

}  // namespace dogear
