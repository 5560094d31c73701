#pragma once

#include <memory>

#include "engine/states/base_state.h"

namespace dogear {

class Background;
class BaseNode;
class CameraMover;
class GalleryContentData;
class GameExitService;
class GameShopService;
class IRateUsService;
class PlayerDataService;

/// Makes a new state for each node that is played.
class StateFactory {
public:
    /// What only some states need, beside their context.
    struct Services {
        const GalleryContentData& galleryContentData;
        IRateUsService& rateUsService;
        Background& background;
        CameraMover& cameraMover;
        PlayerDataService& playerDataService;
        GameShopService& gameShopService;
        GameExitService& exitService;
    };

    StateFactory(const StateContext& context, const Services& services) : context(context), services(services) {}

    /// Null for a node that no state plays.
    [[nodiscard]] std::shared_ptr<BaseState> Create(BaseNode& baseNode) const;

private:
    StateContext context;
    Services services;
};

}  // namespace dogear
