#include "engine/state_factory.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "content/graph/node_types.h"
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

/// A row of the factory: the state that plays a type of node, and what it takes beside its context and its node.
template <class TState, class... TServices>
struct Row {
    using Node = typename TState::Node;

    [[nodiscard]] std::shared_ptr<BaseState> Make(const StateContext& context, BaseNode& node) const {
        return std::apply(
            [&](auto&... given) { return std::make_shared<TState>(context, static_cast<Node&>(node), given...); },
            services);
    }

    std::tuple<TServices&...> services;
};

template <class TState, class... TServices>
Row<TState, TServices...> Plays(TServices&... services) {
    return {{services...}};
}

/// A type of node that a state may play.
template <class TNode>
constexpr bool IsPlayed = IsNodeType<TNode> && !NoStatePlays<TNode>;

/// The one of the rows that plays this type of node.
template <class TNode, class... TRows>
const auto& RowOf(const std::tuple<TRows...>& rows) {
    constexpr std::array Matches{std::is_same_v<TNode, typename TRows::Node>...};
    static_assert(std::ranges::count(Matches, true) == 1,
                  "each type of AllNodeTypes needs exactly one state, in a row of StateFactory::Create");
    // Kept in range, so that a missing row fails on the assertion alone.
    constexpr size_t Found = std::ranges::find(Matches, true) - Matches.begin();
    return std::get<std::min(Found, sizeof...(TRows) - 1)>(rows);
}

/// The state of a node of exactly that type, so that one type of node may derive from another; null for a type that
/// no state plays. The types are tried in their order, which has the lines first.
template <class... TNodes, class... TRows>
std::shared_ptr<BaseState> MakeState(TypeList<TNodes...>, const std::tuple<TRows...>& rows, const StateContext& context,
                                     BaseNode& node) {
    static_assert((IsPlayed<typename TRows::Node> && ...),
                  "a state plays a type of node that is not in AllNodeTypes, or that no state is to play");

    const std::type_info& type = typeid(node);
    std::shared_ptr<BaseState> state;
    const auto tryType = [&]<class TNode>(std::type_identity<TNode>) {
        if constexpr (NoStatePlays<TNode>) {
            return false;
        } else {
            if (type != typeid(TNode)) return false;
            state = RowOf<TNode>(rows).Make(context, node);
            return true;
        }
    };
    (tryType(std::type_identity<TNodes>()) || ...);
    return state;
}

}  // namespace

std::shared_ptr<BaseState> StateFactory::Create(BaseNode& baseNode) const {
    const Services& s = services;
    const std::tuple rows{
        Plays<ContextState>(s.exitService),
        Plays<ChangeBackgroundState>(),
        Plays<InteractiveState>(s.playerDataService, s.gameShopService, s.exitService),
        Plays<PlayerDialogState>(s.playerDataService, s.exitService),
        Plays<DialogState>(s.exitService),
        Plays<DelayState>(),
        Plays<ResetEmotionState>(),
        Plays<DressingState>(s.playerDataService, s.dressing.dressingPartSelectorService,
                             s.dressing.dressingItemsContainer),
        Plays<ShowTopPanelState>(),
        Plays<NextSceneState>(),
        Plays<EnterNameState>(s.playerDataService, s.exitService),
        Plays<AddToInventoryState>(s.inventoryService),
        Plays<ResetTempLookState>(s.playerDataService, s.storiesContainer),
        Plays<ShowFullScreenImageState>(),
        Plays<WarningAdultContentState>(s.exitService),
        Plays<MoveCameraState>(),
        Plays<RewardState>(),
        Plays<PresentationState>(s.galleryContentData),
        Plays<CharacterCreationState>(s.dressing.fullDressingPartSelectorService, s.dressing.dressingItemsContainer,
                                      s.exitService),
        Plays<SetActiveWardrobeButtonState>(),
        Plays<SetForceLookState>(s.playerDataService),
        Plays<ResetForceLookState>(s.playerDataService),
        Plays<RateUsState>(s.rateUsService),
    };
    return MakeState(AllNodeTypes{}, rows, context, baseNode);
}

std::shared_ptr<WardrobeState> StateFactory::CreateWardrobeState(BaseNode& baseNode) const {
    return std::make_shared<WardrobeState>(context, baseNode, services.dressing.fullDressingPartSelectorService,
                                           services.dressing.dressingItemsContainer, services.inventoryService);
}

}  // namespace dogear
