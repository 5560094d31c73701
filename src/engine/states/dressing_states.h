#pragma once

#include <memory>

#include "content/graph/wardrobe_nodes.h"
#include "engine/states/level_state.h"

namespace dogear {

class DressingItemsContainer;
class DressingPartSelectorService;
class FullDressingPartSelectorService;
class InventoryService;
class PlayerDataService;

/// Lets the player make her character. The view stays on screen until the next state hides it.
class CharacterCreationState final : public LevelState<CharacterCreationNode> {
public:
    CharacterCreationState(const StateContext& context, CharacterCreationNode& node,
                           FullDressingPartSelectorService& selector, DressingItemsContainer& dressingItemsContainer,
                           GameExitService& exitService)
        : LevelState(context, node, exitService), selector(selector), dressingItemsContainer(dressingItemsContainer) {}

    Task OnEnter(CancellationToken ct) override;
    Task OnExit(CancellationToken ct) override;

private:
    void Selector_OnChose();

    FullDressingPartSelectorService& selector;
    DressingItemsContainer& dressingItemsContainer;
    Subscriptions subscriptions;
};

/// An outfit choice, which goes on by the paid branch if the outfit has a price. The view stays on screen until the
/// next state hides it.
class DressingState final : public State<DressingNode>, public std::enable_shared_from_this<DressingState> {
public:
    DressingState(const StateContext& context, DressingNode& node, PlayerDataService& playerDataService,
                  DressingPartSelectorService& selector, DressingItemsContainer& dressingItemsContainer)
        : State(context, node),
          playerDataService(playerDataService),
          selector(selector),
          dressingItemsContainer(dressingItemsContainer) {}

    Task OnEnter(CancellationToken ct) override;
    Task OnExit(CancellationToken ct) override;

private:
    void Selector_OnChose(bool isPaid);

    PlayerDataService& playerDataService;
    DressingPartSelectorService& selector;
    DressingItemsContainer& dressingItemsContainer;
    Subscriptions subscriptions;
};

/// The wardrobe, over what the player has collected in this story. It is never the current state: the story plays on
/// beneath it, and the wardrobe leaves by itself. It puts away the story's current view while it is open, and shows
/// the registry's current view again when it has gone.
class WardrobeState final : public State<BaseNode>, public std::enable_shared_from_this<WardrobeState> {
public:
    WardrobeState(const StateContext& context, BaseNode& node, FullDressingPartSelectorService& selector,
                  DressingItemsContainer& dressingItemsContainer, InventoryService& inventoryService)
        : State(context, node),
          selector(selector),
          dressingItemsContainer(dressingItemsContainer),
          inventoryService(inventoryService) {}

    [[nodiscard]] bool IsOpen() const { return isOpen; }

    Task OnEnter(CancellationToken ct) override;
    /// Gives the services up before its first wait: a dressing that the story begins takes them over in the same call,
    /// and the screen with them.
    Task OnExit(CancellationToken ct) override;

private:
    FullDressingPartSelectorService& selector;
    DressingItemsContainer& dressingItemsContainer;
    InventoryService& inventoryService;
    Subscriptions subscriptions;
    Subscription takenOver;  ///< Until it has gone.
    bool isOpen = false;
    bool isTakenOver = false;
};

}  // namespace dogear
