#include "content/graph/node_pacing.h"

#include "content/graph/flow_nodes.h"
#include "content/graph/scene_graph.h"
#include "content/graph/stage_nodes.h"
#include "content/graph/view_nodes.h"
#include "content/graph/wardrobe_nodes.h"

namespace dogear {
namespace {

/// A fade or a pan of no length passes in the frame in which it begins.
Hold TimeUnlessZero(bool takesTime) {
    return takesTime ? Hold::Time : Hold::Nothing;
}

NodePacing PacingOfChange(const ChangeBackgroundNode& change) {
    const bool leavesOn = change.GetAppearingType() == AppearingType::FadeOut;
    const bool fadesOut = change.GetAppearingType() != AppearingType::FadeIn && change.FadeOutTime() > 0;
    const bool fadesIn = !leavesOn && change.FadeInTime() > 0;
    return {TimeUnlessZero(fadesOut || fadesIn), leavesOn ? Cover::LeavesOn : Cover::TakesOff};
}

}  // namespace

NodePacing PacingOf(const BaseNode& node) {
    // A choice is a line of the player's too, so it comes before them.
    if (dynamic_cast<const InteractiveNode*>(&node)) return {Hold::Control};
    if (dynamic_cast<const DialogNode*>(&node) || dynamic_cast<const ContextNode*>(&node) ||
        dynamic_cast<const ShowFullScreenImageNode*>(&node)) {
        return {Hold::Tap};
    }
    if (dynamic_cast<const EnterNameNode*>(&node) || dynamic_cast<const RewardNode*>(&node) ||
        dynamic_cast<const WarningAdultContentNode*>(&node)) {
        return {Hold::Control};
    }
    if (dynamic_cast<const RateUsNode*>(&node)) return {Hold::ControlWhenDue};
    if (dynamic_cast<const DressingNode*>(&node) || dynamic_cast<const CharacterCreationNode*>(&node)) {
        return {Hold::Wardrobe};
    }

    if (const auto* change = dynamic_cast<const ChangeBackgroundNode*>(&node)) return PacingOfChange(*change);
    // It covers the screen at once, and reveals it under the title card.
    if (dynamic_cast<const PresentationNode*>(&node)) return {Hold::Time, Cover::TakesOff};
    if (const auto* move = dynamic_cast<const MoveCameraNode*>(&node)) return {TimeUnlessZero(move->Time() > 0)};
    if (const auto* delay = dynamic_cast<const DelayNode*>(&node)) return {TimeUnlessZero(delay->Delay() > 0)};

    if (dynamic_cast<const NextSceneNode*>(&node) || dynamic_cast<const ShowTopPanelNode*>(&node) ||
        dynamic_cast<const ResetEmotionNode*>(&node) || dynamic_cast<const AddToInventoryNode*>(&node) ||
        dynamic_cast<const SetForceLookNode*>(&node) || dynamic_cast<const ResetForceLookNode*>(&node) ||
        dynamic_cast<const ResetTempLookNode*>(&node) || dynamic_cast<const SetActiveWardrobeButtonNode*>(&node) ||
        dynamic_cast<const InitialNode*>(&node)) {
        return {Hold::Nothing};
    }
    return {Hold::Time};
}

std::vector<const BaseNode*> NextNodesOf(const BaseNode& node) {
    if (const auto* jump = dynamic_cast<const NextSceneNode*>(&node)) return {jump->NextSceneGraph().GetRootNode()};
    return node.PossibleNextNodes();
}

}  // namespace dogear
