/*
 * All three leave the cover as it was and go on through their output port.
 */
#pragma once

#include "content/graph/base_node.h"

// The nodes that hold play on a popup of their own.

namespace dogear {

class RewardNode final : public BaseNode {
public:
    static constexpr std::string_view TypeName = "Reward";
    [[nodiscard]] static NodeDraft Read(YamlMap& fields, const NodeNames& names);

    // Always holds, so a loop through this node can't hang the game.
    [[nodiscard]] NodePacing Pacing() const override { return {Hold::Control}; }

    // The two amounts are both `int`, so swapping them compiles: diamonds come first.
    RewardNode(int diamonds, int keys) : diamonds(diamonds), keys(keys) {}

    [[nodiscard]] int Diamonds() const { return diamonds; }
    [[nodiscard]] int Keys() const { return keys; }

private:
    int diamonds;
    int keys;
};

class RateUsNode final : public BaseNode {
public:
    static constexpr std::string_view TypeName = "RateUs";
    [[nodiscard]] static NodeDraft Read(YamlMap& fields, const NodeNames& names);

    // May pass at once, so `AlwaysHolds` is false and a loop needs another node to hold it.
    // `MayWaitUnderCover` is still true, since the prompt may appear.
    [[nodiscard]] NodePacing Pacing() const override { return {Hold::ControlWhenDue}; }
};

class WarningAdultContentNode final : public BaseNode {
public:
    static constexpr std::string_view TypeName = "WarningAdultContent";
    [[nodiscard]] static NodeDraft Read(YamlMap& fields, const NodeNames& names);

    // Waits for its button each time it is entered; nothing here remembers an earlier answer.
    [[nodiscard]] NodePacing Pacing() const override { return {Hold::Control}; }
};

/// The types of this file, in their order in `AllNodeTypes`.
using PromptNodeTypes = TypeList<RewardNode, RateUsNode, WarningAdultContentNode>;

}  // namespace dogear
