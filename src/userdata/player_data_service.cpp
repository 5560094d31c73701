#include "userdata/player_data_service.h"

namespace dogear {

void PlayerDataService::Load() {
    story = &storiesContainer.RequireStory(userDataService.ActiveProgress().GetStoryId());
    // She outlives the scene. Without this, a restarted story would begin in what she wore when it was left.
    GetPlayerData().RestoreAuthoredLook();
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

}  // namespace dogear
