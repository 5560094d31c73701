#pragma once

#include "content/graph/flow_nodes.h"
#include "content/graph/stage_nodes.h"
#include "content/graph/view_nodes.h"
#include "content/graph/wardrobe_nodes.h"

namespace dogear {

/// Types, to make something of each at compile time.
template <class... T>
struct TypeList {};

/// Every type of node that a story can use, in the order in which a writer's mistake lists their names. This is where
/// a type is registered: the node reader's table is made of each one's `TypeName` and `Read`, and `StateFactory` has
/// a state for each, so that a type without either, or a state for a type that is not here, doesn't compile.
using AllNodeTypes =
    TypeList<InitialNode, ContextNode, DialogNode, PlayerDialogNode, InteractiveNode, EnterNameNode,
             ShowFullScreenImageNode, ChangeBackgroundNode, MoveCameraNode, PresentationNode, DelayNode, NextSceneNode,
             ShowTopPanelNode, ResetEmotionNode, DressingNode, CharacterCreationNode, AddToInventoryNode,
             SetForceLookNode, ResetForceLookNode, ResetTempLookNode, SetActiveWardrobeButtonNode, RewardNode,
             RateUsNode, WarningAdultContentNode>;

/// A type of `AllNodeTypes` that no state plays.
template <class TNode>
inline constexpr bool NoStatePlays = false;
/// It only marks where a scene begins.
template <>
inline constexpr bool NoStatePlays<InitialNode> = true;

}  // namespace dogear
