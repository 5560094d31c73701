/*
 * Edits the saved progress of the bonuses and marks a record as changed when its contents are
 * modified, so calls that alter no ad slot leave no mark.
 */
#include "userdata/bonus_data.h"

#include "content/find_first.h"

namespace dogear {

std::map<std::string, DateTime> BonusTrackerAdsData::Dates() const {
    std::map<std::string, DateTime> byId;
    // emplace keeps the first entry if the saved list holds an id twice.
    for (const auto& slot : dates) byId.emplace(slot.id, slot.date.Date());
    return byId;
}

bool BonusTrackerAdsData::Exists(const std::string& id) const {
    return FindFirst(dates, id, &BonusTrackerAdsDateData::id) != nullptr;
}

void BonusTrackerAdsData::Add(const std::string& id, DateTime date) {
    // A slot in use keeps its original date; to restart it, call Remove first.
    if (Exists(id)) return;
    dates.push_back({id, SavedDate(date)});
    MarkChanged();
}

void BonusTrackerAdsData::Remove(const std::string& id) {
    if (std::erase_if(dates, [&id](const auto& slot) { return slot.id == id; }) > 0) MarkChanged();
}

void BonusTrackerCounterData::SetProgression(int index, int numberOfActions) {
    progressionIndex = index;
    numberOfTrackingActions = numberOfActions;
    // Marked once for both values, even if they equal the old ones.
    MarkChanged();
}

BonusData::BonusData(DateTime currentDate) : dailyCheckInData(currentDate) {
    Enclose(adsData, dailyCheckInData, completeChapterCounterData, purchaseOutfitCounterData);
}

}  // namespace dogear
