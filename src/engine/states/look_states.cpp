/*
 * Changes the player's look, wardrobe access or inventory without putting up a view. The look
 * states write to the game progress first, then have the player data service update, and raise the
 * exit last. Whoever handles that exit therefore finds the change already made.
 */
#include "engine/states/look_states.h"

#include "services/analytics/analytics_service.h"
#include "services/analytics/analytics_vocabulary.h"
#include "userdata/inventory_service.h"
#include "userdata/player_data_service.h"

namespace dogear {

Task SetActiveWardrobeButtonState::OnEnter(CancellationToken ct) {
    co_await State::OnEnter(ct);
    GameProgress().SetIsWardrobeButtonActive(node.IsActive());
    views.GetGameView().SetWardrobeButtonActive(node.IsActive());
    OnReadyExitInvoke();
}

Task SetForceLookState::OnEnter(CancellationToken ct) {
    co_await State::OnEnter(ct);
    const GameProgressLookData& usual = GameProgress().GetDefaultLook();
    GameProgressLookData& forced = GameProgress().ForceLook();
    // Hair is copied from the default look at this moment, and only the clothes come from the
    // node. A later change to the default hair does not reach this copy.
    forced.SetHairStyleId(usual.GetHairStyleId());
    forced.SetHairColorId(usual.GetHairColorId());
    forced.SetClothesId(node.GetClothesData().GetId());
    forced.SetIsSet(true);
    playerDataService.UpdateData();
    OnReadyExitInvoke();
}

Task ResetForceLookState::OnEnter(CancellationToken ct) {
    co_await State::OnEnter(ct);
    GameProgress().ForceLook().SetIsSet(false);
    playerDataService.UpdateData();
    OnReadyExitInvoke();
}

Task ResetTempLookState::OnEnter(CancellationToken ct) {
    co_await State::OnEnter(ct);
    // Only the flag is cleared here; the ids in the temporary look are not touched.
    GameProgress().TempLook().SetIsSet(false);
    playerDataService.UpdateData();
    LogReset();
    OnReadyExitInvoke();
}

void ResetTempLookState::LogReset() const {
    PlayerItemsContainer& items = storiesContainer.RequireStory(Progress().GetStoryId()).GetPlayerItemsContainer();
    // Reports the outfit of the default look, not the one taken off. If the story's items do not
    // hold it, nothing is logged.
    const ClothesData* outfit = items.GetClothesData(GameProgress().GetDefaultLook().GetClothesId());
    if (!outfit) return;
    analyticsService.LogAppearance(
        {.Reason = AppearanceReason::Reset, .ElementType = AppearanceElement::Clothes, .ElementName = outfit->GetId()});
}

Task AddToInventoryState::OnEnter(CancellationToken ct) {
    co_await State::OnEnter(ct);
    for (ClothesData* outfit : node.GetClothesData()) inventoryService.AddItem(outfit);
    for (HairData* hairStyle : node.HairsData()) inventoryService.AddItem(hairStyle);
    OnReadyExitInvoke();
}

}  // namespace dogear
