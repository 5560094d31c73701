#pragma once

#include "content/graph/node_pacing.h"
#include "content/graph/node_types.h"
#include "engine/states/base_state.h"
#include "services/analytics/analytics_records.h"
#include "userdata/user_data_service.h"

namespace dogear {

/// What `State` does whatever the type of its node: it keeps the player's place and numbers the levels.
class NodeState : public BaseState {
public:
    NodeState(const StateContext& context, const BaseNode& node)
        : BaseState(context), userDataService(context.userDataService), baseNode(node) {}

    [[nodiscard]] const std::string& Id() const final { return baseNode.Id(); }
    /// Saves the node as the player's place in the story.
    Task OnEnter(CancellationToken ct) override;

protected:
    /// As the node's pacing has it, which the check of a story reads too.
    [[nodiscard]] bool IsWaitUserTapScreen() const final { return baseNode.Pacing().hold == Hold::Tap; }

    [[nodiscard]] StoryProgressData& Progress() const { return userDataService.ActiveProgress(); }
    [[nodiscard]] GameProgressData& GameProgress() const { return Progress().GetGameProgressData(); }

    /// For a state that has just moved money. The next state may be some frames in coming, and a game that ended
    /// meanwhile would resume here, to pay or be paid again.
    void SaveNextNodeAsPlace();

    void LogLevelStarted();
    /// The result "next" also moves on to the next level number.
    void LogLevelFinished(const std::string& result, LevelFinishInfo levelFinishInfo = {});

    UserDataService& userDataService;

private:
    void SetCurrentNodeIdInUser() { Progress().SetNodeId(Id()); }
    /// Character creation, the content warning and the name entry go by a fixed name, and outside the numbering.
    [[nodiscard]] bool IsCreationOrWarningOrEnterName() const;
    [[nodiscard]] int GetLevelNumber() const;
    [[nodiscard]] std::string GetLevelName() const;
    void IncrementLevelNumber();

    const BaseNode& baseNode;
};

/// The base of the state that plays a node of type `TNode`, or any node, for a state that opens beside the one that
/// plays it.
template <class TNode>
class State : public NodeState {
    static_assert(
        IsNodeType<TNode> || std::is_same_v<TNode, BaseNode>,
        "a type of node that a state plays must be in AllNodeTypes: add it to the list at the end of its file");

public:
    using Node = TNode;

    State(const StateContext& context, TNode& node) : NodeState(context, node), node(node) {}

protected:
    TNode& node;
};

}  // namespace dogear
