/*
 * Decides which of three looks the character wears and puts the progress back for a new chapter or
 * a restarted story. The looks and the inventory are enclosed, so a change in one of them also
 * counts as a change of the whole progress.
 */
#include "userdata/game_progress_data.h"

#include "userdata/saturating_add.h"

namespace dogear {

void GameProgressLookData::Reset(bool isSetAfter) {
    Change([&](const auto& write) {
        write(isSet) = isSetAfter;
        write(hairStyleId).clear();
        write(hairColorId).clear();
        write(clothesId).clear();
    });
}

GameProgressData::GameProgressData() {
    Enclose(defaultLook, tempLook, forceLook, gameInventoryData);
    defaultLook.SetIsSet(true);
}

GameProgressLookData& GameProgressData::WornLook() {
    if (forceLook.GetIsSet()) return forceLook;
    return tempLook.GetIsSet() ? tempLook : defaultLook;
}

void GameProgressData::IncrementLevelNumber() {
    Store(levelNumber, SaturatingAdd(levelNumber, 1));
}

void GameProgressData::ClearStage(const auto& write) {
    write(backgroundId).clear();
    write(analyticsLevelName).clear();
    write(backgroundPosition) = 0;
    write(levelNumber) = 1;
}

void GameProgressData::ResetChapter() {
    Change([this](const auto& write) { ClearStage(write); });
    // Only the flags go: both looks keep their ids, and `WornLook` falls through to the default
    // one.
    tempLook.SetIsSet(false);
    forceLook.SetIsSet(false);
}

void GameProgressData::ResetAllExceptItems() {
    Change([this](const auto& write) {
        write(playerName).clear();
        write(raceId).clear();
        ClearStage(write);
    });
    // Each look reports for itself, so this method makes four changes of the progress, not one.
    defaultLook.Reset(/*isSetAfter=*/true);
    tempLook.Reset(/*isSetAfter=*/false);
    forceLook.Reset(/*isSetAfter=*/false);
}

}  // namespace dogear
