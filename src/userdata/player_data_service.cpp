/*
 * Dresses the active story's character from the saved progress, and works out the look that is her
 * own. `Load` has to come first, because the other methods go through the story pointer that it
 * sets. `UpdateData` puts the worn look on her, over what she has on already; `GetOwnLook` instead
 * lays the default look over the authored one and only returns the result.
 */
#include "userdata/player_data_service.h"

namespace dogear {

void PlayerDataService::Load() {
    story = &storiesContainer.RequireStory(userDataService.ActiveProgress().GetStoryId());
    // She outlives the scene. Without this, a restarted story would begin in what she wore when it was left.
    GetPlayerData().RestoreAuthoredLook();
    // Has to follow the restoring, which would otherwise undo the saved look.
    UpdateData();
}

void PlayerDataService::UpdateData() {
    GameProgressData& progress = userDataService.ActiveProgress().GetGameProgressData();
    const GameProgressLookData& look = progress.WornLook();
    PlayerItemsContainer& items = story->GetPlayerItemsContainer();
    PlayerData& player = GetPlayerData();

    player.SetName(progress.GetPlayerName());
    if (!progress.GetRaceId().empty()) {
        if (auto* race = items.GetRaceData(progress.GetRaceId())) player.SetRaceData(*race);
    }
    if (!look.GetHairStyleId().empty()) {
        if (auto* hair = items.GetHairData(look.GetHairStyleId(), look.GetHairColorId())) player.SetHairData(*hair);
    }
    if (!look.GetClothesId().empty()) {
        if (auto* clothes = items.GetClothesData(look.GetClothesId())) player.SetClothesData(*clothes);
    }
}

PlayerDataService::OwnLook PlayerDataService::GetOwnLook() const {
    const GameProgressLookData& look = userDataService.ActiveProgress().GetGameProgressData().GetDefaultLook();
    PlayerItemsContainer& items = story->GetPlayerItemsContainer();
    const PlayerData::Look& authored = GetPlayerData().AuthoredLook();
    // The authored items are the fallback for each id below that is empty or not found.
    OwnLook own{.hair = authored.hairData, .clothes = authored.clothesData};

    const auto colorOf = [](HairData& hair, std::string_view colorId) -> const HairColorData* {
        for (const HairColorData& color : hair.Colors()) {
            if (color.CompareId(colorId)) return &color;
        }
        return nullptr;
    };
    if (!look.GetHairStyleId().empty()) {
        // As `UpdateData` would put it on her: a style in a colour that it lacks leaves her hair as it was.
        HairData* hair = items.GetHairData(look.GetHairStyleId());
        // An unknown style and a missing colour both end as null here, so style and colour are
        // replaced together or not at all.
        if (const HairColorData* color = hair ? colorOf(*hair, look.GetHairColorId()) : nullptr) {
            own.hair = hair;
            own.hairColor = color;
        }
    }
    // Without a saved colour taken above, the style shows its first one. The check for an empty
    // list has to stay, since `front` needs an element.
    if (own.hair && !own.hairColor && !own.hair->Colors().empty()) own.hairColor = &own.hair->Colors().front();
    if (!look.GetClothesId().empty()) {
        if (auto* clothes = items.GetClothesData(look.GetClothesId())) own.clothes = clothes;
    }
    return own;
}

}  // namespace dogear
