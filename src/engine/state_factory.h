#pragma once

#include <memory>

#include "engine/states/base_state.h"

namespace dogear {

class BaseNode;
class GalleryContentData;
class GameExitService;
class GameShopService;
class InventoryService;
class IRateUsService;
class PlayerDataService;
class StoriesContainer;
class WardrobeState;
struct DressingServices;

/// Makes a new state for each node that is played. It has one for each type of `AllNodeTypes` that a state plays, or
/// the game doesn't build.
class StateFactory {
public:
    /// What only some states need, beside their context. The views, the stage among them, are in the context.
    struct Services {
        const GalleryContentData& galleryContentData;
        StoriesContainer& storiesContainer;
        IRateUsService& rateUsService;
        PlayerDataService& playerDataService;
        InventoryService& inventoryService;
        DressingServices& dressing;
        GameShopService& gameShopService;
        GameExitService& exitService;
    };

    StateFactory(const StateContext& context, const Services& services) : context(context), services(services) {}

    /// Null for a node that no state plays.
    [[nodiscard]] std::shared_ptr<BaseState> Create(BaseNode& baseNode) const;
    /// To open beside the state that plays this node.
    [[nodiscard]] std::shared_ptr<WardrobeState> CreateWardrobeState(BaseNode& baseNode) const;

private:
    StateContext context;
    Services services;
};

}  // namespace dogear
