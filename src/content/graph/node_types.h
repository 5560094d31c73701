#pragma once

#include <type_traits>

#include "content/graph/flow_nodes.h"
#include "content/graph/prompt_nodes.h"
#include "content/graph/stage_nodes.h"
#include "content/graph/view_nodes.h"
#include "content/graph/wardrobe_nodes.h"

namespace dogear {

template <class... TLists>
struct Joined;
template <class... A>
struct Joined<TypeList<A...>> {
    using Type = TypeList<A...>;
};
template <class... A, class... B, class... TRest>
struct Joined<TypeList<A...>, TypeList<B...>, TRest...> : Joined<TypeList<A..., B...>, TRest...> {};

/// Every type of node that a story can use, in the order in which a writer's mistake lists their names: the lists at
/// the end of the files of nodes, one after the other. This is where a type is registered: the node reader's table is
/// made of each one's `TypeName` and `Read`, and `StateFactory` has a state for each, so that a type without either,
/// or a state for a type that is not here, doesn't compile. Neither does reading a node of a type that is not here,
/// nor a state of one.
using AllNodeTypes =
    Joined<BaseNodeTypes, ViewNodeTypes, StageNodeTypes, FlowNodeTypes, WardrobeNodeTypes, PromptNodeTypes>::Type;

template <class TNode, class... TNodes>
constexpr bool IsOneOf(TypeList<TNodes...> /*types*/) {
    return (std::is_same_v<TNode, TNodes> || ...);
}

/// `TNode` is one of `AllNodeTypes`.
template <class TNode>
inline constexpr bool IsNodeType = IsOneOf<TNode>(AllNodeTypes{});

/// A type of `AllNodeTypes` that no state plays.
template <class TNode>
inline constexpr bool NoStatePlays = false;
/// It only marks where a scene begins.
template <>
inline constexpr bool NoStatePlays<InitialNode> = true;

}  // namespace dogear
