#include "userdata/game_progress_data.h"

#include "userdata/saturating_add.h"

namespace dogear {

void GameProgressLookData::ClearIds() {
    hairStyleId.clear();
    hairColorId.clear();
    clothesId.clear();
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

void GameProgressData::ResetChapter() {
    backgroundId.clear();
    analyticsLevelName.clear();
    backgroundPosition = 0;
    ResetLevelNumber();
    tempLook.SetIsSet(false);
    forceLook.SetIsSet(false);
}

void GameProgressData::ResetAllExceptItems() {
    playerName.clear();
    raceId.clear();
    ResetChapter();
    for (auto* look : {&defaultLook, &tempLook, &forceLook}) look->ClearIds();
    defaultLook.SetIsSet(true);
}

}  // namespace dogear
