#pragma once

#include "content/graph/wardrobe_nodes.h"
#include "engine/states/state.h"

// These show nothing, and are done as soon as they are entered.

namespace dogear {

class InventoryService;
class PlayerDataService;
class StoriesContainer;

/// Makes the wardrobe button usable, or not, for the rest of the story.
class SetActiveWardrobeButtonState final : public State<SetActiveWardrobeButtonNode> {
public:
    using State::State;
    Task OnEnter(CancellationToken ct) override;
};

/// Puts the player character in an outfit of the story's choosing, with her usual hair.
class SetForceLookState final : public State<SetForceLookNode> {
public:
    SetForceLookState(const StateContext& context, SetForceLookNode& node, PlayerDataService& playerDataService)
        : State(context, node), playerDataService(playerDataService) {}

    Task OnEnter(CancellationToken ct) override;

private:
    PlayerDataService& playerDataService;
};

class ResetForceLookState final : public State<ResetForceLookNode> {
public:
    ResetForceLookState(const StateContext& context, ResetForceLookNode& node, PlayerDataService& playerDataService)
        : State(context, node), playerDataService(playerDataService) {}

    Task OnEnter(CancellationToken ct) override;

private:
    PlayerDataService& playerDataService;
};

/// Takes off the outfit of the last outfit choice.
class ResetTempLookState final : public State<ResetTempLookNode> {
public:
    ResetTempLookState(const StateContext& context, ResetTempLookNode& node, PlayerDataService& playerDataService,
                       StoriesContainer& storiesContainer)
        : State(context, node), playerDataService(playerDataService), storiesContainer(storiesContainer) {}

    Task OnEnter(CancellationToken ct) override;

private:
    void LogReset() const;

    PlayerDataService& playerDataService;
    StoriesContainer& storiesContainer;
};

/// Puts outfits and hair styles into the wardrobe. One that has a price must still be bought there.
class AddToInventoryState final : public State<AddToInventoryNode> {
public:
    AddToInventoryState(const StateContext& context, AddToInventoryNode& node, InventoryService& inventoryService)
        : State(context, node), inventoryService(inventoryService) {}

    Task OnEnter(CancellationToken ct) override;

private:
    InventoryService& inventoryService;
};

}  // namespace dogear
