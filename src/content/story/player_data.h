#pragma once

#include "content/items/player_items.h"
#include "content/story/character_data.h"

namespace dogear {

/// The player character of a story. `PlayerDataService` writes the saved name and look into it.
class PlayerData final : public CharacterData {
public:
    /// Items of the story's catalogue; null for a layer that she lacks.
    struct Look {
        RaceData* raceData = nullptr;
        HairData* hairData = nullptr;
        ClothesData* clothesData = nullptr;
    };

    PlayerData(std::string name, Look authoredLook);

    /// What the player typed shows letter for letter.
    [[nodiscard]] std::string NameMarkup() const override;
    using CharacterData::SetName;

    [[nodiscard]] RaceData* GetRaceData() const { return look.raceData; }
    [[nodiscard]] HairData* GetHairData() const { return look.hairData; }
    [[nodiscard]] ClothesData* GetClothesData() const { return look.clothesData; }
    /// Her emotions become the race's.
    void SetRaceData(RaceData& raceData);
    void SetHairData(HairData& hairData) { look.hairData = &hairData; }
    void SetClothesData(ClothesData& clothesData) { look.clothesData = &clothesData; }
    /// Back to the race, hair, hair colour and clothes that the story gave her.
    void RestoreAuthoredLook();
    [[nodiscard]] const Look& AuthoredLook() const { return authoredLook; }

    [[nodiscard]] Sprite BodySprite() const;
    [[nodiscard]] Sprite HairSprite() const;
    [[nodiscard]] Sprite ClothesSprite() const;

private:
    Look authoredLook;
    Look look;
};

}  // namespace dogear
