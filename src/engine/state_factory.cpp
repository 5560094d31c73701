#include "engine/state_factory.h"

#include <typeinfo>

#include "engine/states/context_state.h"
#include "engine/states/dialog_states.h"
#include "engine/states/dressing_states.h"
#include "engine/states/flow_states.h"
#include "engine/states/look_states.h"
#include "engine/states/prompt_states.h"
#include "engine/states/stage_states.h"
#include "wardrobe/dressing_services.h"

namespace dogear {
namespace {

/// Is offered states one after another, and makes the one that plays exactly its node's type, so that the order of
/// the offers doesn't matter, also where one type of node derives from another.
class ExactMatch {
public:
    ExactMatch(const StateContext& context, BaseNode& node) : context(context), node(node) {}

    template <class TState>
    void Offer(auto&... services) {
        using Node = typename TState::Node;
        if (!state && typeid(node) == typeid(Node)) {
            state = std::make_shared<TState>(context, static_cast<Node&>(node), services...);
        }
    }

    std::shared_ptr<BaseState> state;

private:
    const StateContext& context;
    BaseNode& node;
};

}  // namespace

std::shared_ptr<BaseState> StateFactory::Create(BaseNode& baseNode) const {
    const Services& s = services;
    ExactMatch match(context, baseNode);

    match.Offer<ContextState>(s.exitService);
    match.Offer<ChangeBackgroundState>();
    match.Offer<InteractiveState>(s.playerDataService, s.gameShopService, s.exitService);
    match.Offer<PlayerDialogState>(s.playerDataService, s.exitService);
    match.Offer<DialogState>(s.exitService);
    match.Offer<DelayState>();
    match.Offer<ResetEmotionState>();
    match.Offer<DressingState>(s.playerDataService, s.dressing.dressingPartSelectorService,
                               s.dressing.dressingItemsContainer);
    match.Offer<ShowTopPanelState>();
    match.Offer<NextSceneState>();
    match.Offer<EnterNameState>(s.playerDataService, s.exitService);
    match.Offer<AddToInventoryState>(s.inventoryService);
    match.Offer<ResetTempLookState>(s.playerDataService, s.storiesContainer);
    match.Offer<ShowFullScreenImageState>();
    match.Offer<WarningAdultContentState>(s.exitService);
    match.Offer<MoveCameraState>();
    match.Offer<RewardState>();
    match.Offer<PresentationState>(s.galleryContentData);
    match.Offer<CharacterCreationState>(s.dressing.fullDressingPartSelectorService, s.dressing.dressingItemsContainer,
                                        s.exitService);
    match.Offer<SetActiveWardrobeButtonState>();
    match.Offer<SetForceLookState>(s.playerDataService);
    match.Offer<ResetForceLookState>(s.playerDataService);
    match.Offer<RateUsState>(s.rateUsService);
    return match.state;
}

std::shared_ptr<WardrobeState> StateFactory::CreateWardrobeState(BaseNode& baseNode) const {
    return std::make_shared<WardrobeState>(context, baseNode, services.dressing.fullDressingPartSelectorService,
                                           services.dressing.dressingItemsContainer, services.inventoryService);
}

}  // namespace dogear
