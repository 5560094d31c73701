#pragma once

#include <string>

#include "userdata/game_inventory_data.h"
#include "userdata/saved_record.h"

namespace dogear {

/// The ids of the hair and clothes that make one look of the player character.
class GameProgressLookData final : public SavedRecord {
public:
    [[nodiscard]] bool GetIsSet() const { return isSet; }
    void SetIsSet(bool value) { Store(isSet, value); }
    [[nodiscard]] const std::string& GetHairStyleId() const { return hairStyleId; }
    void SetHairStyleId(std::string value) { Store(hairStyleId, std::move(value)); }
    [[nodiscard]] const std::string& GetHairColorId() const { return hairColorId; }
    void SetHairColorId(std::string value) { Store(hairColorId, std::move(value)); }
    [[nodiscard]] const std::string& GetClothesId() const { return clothesId; }
    void SetClothesId(std::string value) { Store(clothesId, std::move(value)); }

    static void VisitFields(auto& self, auto& visit) {
        visit("isSet", self.isSet);
        visit("hairStyleId", self.hairStyleId);
        visit("hairColorId", self.hairColorId);
        visit("clothesId", self.clothesId);
    }

private:
    friend class GameProgressData;

    /// Clears the ids too, in one change.
    void Reset(bool isSetAfter);

    SavedField<bool> isSet;
    SavedField<std::string> hairStyleId;
    SavedField<std::string> hairColorId;
    SavedField<std::string> clothesId;
};

/// All that one story has set up so far: the player character, her wardrobe and the stage.
class GameProgressData final : public SavedRecord {
public:
    /// In characters, as the name field takes them. A saved name that is longer is cut to it when it is read.
    static constexpr int LongestPlayerName = 16;

    GameProgressData();

    [[nodiscard]] const std::string& GetPlayerName() const { return playerName; }
    void SetPlayerName(std::string value) { Store(playerName, std::move(value)); }
    [[nodiscard]] const std::string& GetBackgroundId() const { return backgroundId; }
    void SetBackgroundId(std::string value) { Store(backgroundId, std::move(value)); }
    /// Where the camera stands, as a fraction of the background's width.
    [[nodiscard]] float GetBackgroundPosition() const { return backgroundPosition; }
    void SetBackgroundPosition(float value) { Store(backgroundPosition, value); }
    [[nodiscard]] const std::string& GetRaceId() const { return raceId; }
    void SetRaceId(std::string value) { Store(raceId, std::move(value)); }

    [[nodiscard]] GameProgressLookData& GetDefaultLook() { return defaultLook; }
    /// Worn for a while in the story.
    [[nodiscard]] GameProgressLookData& TempLook() { return tempLook; }
    /// Imposed by the story.
    [[nodiscard]] GameProgressLookData& ForceLook() { return forceLook; }
    /// The forced look if it is set, else the temporary one if that is, else the default one.
    [[nodiscard]] GameProgressLookData& WornLook();
    [[nodiscard]] GameInventoryData& GetInventoryData() { return gameInventoryData; }

    [[nodiscard]] bool IsWardrobeButtonActive() const { return isWardrobeButtonActive; }
    void SetIsWardrobeButtonActive(bool value) { Store(isWardrobeButtonActive, value); }
    [[nodiscard]] const std::string& AnalyticsLevelName() const { return analyticsLevelName; }
    void SetAnalyticsLevelName(std::string value) { Store(analyticsLevelName, std::move(value)); }
    /// Within the current chapter.
    [[nodiscard]] int GetLevelNumber() const { return levelNumber; }
    void IncrementLevelNumber();
    void ResetLevelNumber() { Store(levelNumber, 1); }

    /// Clears the stage and takes off the temporary and the forced look.
    void ResetChapter();
    /// Also forgets the character; the wardrobe and its button stay.
    void ResetAllExceptItems();

    static void VisitFields(auto& self, auto& visit) {
        visit("playerName", self.playerName);
        visit("backgroundId", self.backgroundId);
        visit("backgroundPosition", self.backgroundPosition);
        visit("raceId", self.raceId);
        visit("defaultLook", self.defaultLook);
        visit("tempLook", self.tempLook);
        visit("forceLook", self.forceLook);
        visit("gameInventoryData", self.gameInventoryData);
        visit("isWardrobeButtonActive", self.isWardrobeButtonActive);
        visit("analyticsLevelName", self.analyticsLevelName);
        visit("levelNumber", self.levelNumber);
    }

private:
    /// Through `write` from `Change`.
    void ClearStage(const auto& write);

    SavedField<std::string> playerName;
    SavedField<std::string> backgroundId;
    SavedField<float> backgroundPosition;
    SavedField<std::string> raceId;
    GameProgressLookData defaultLook;
    GameProgressLookData tempLook;
    GameProgressLookData forceLook;
    GameInventoryData gameInventoryData;
    SavedField<bool> isWardrobeButtonActive;
    SavedField<std::string> analyticsLevelName;
    SavedField<int> levelNumber;
};

}  // namespace dogear
