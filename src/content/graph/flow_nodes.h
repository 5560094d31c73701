/*
 * Nodes that pace play, jump between scenes, or change the panel and the characters' emotions.
 * Each is given its data when it is constructed. Only a delay can hold play; the others pass in
 * the frame in which they are entered.
 */
#pragma once

#include <vector>

#include "content/graph/base_node.h"

namespace dogear {

// Declared by name only, which is enough for the references and pointers held below.
class CharacterData;
class SceneGraph;

class DelayNode final : public BaseNode {
public:
    static constexpr std::string_view TypeName = "Delay";
    [[nodiscard]] static NodeDraft Read(YamlMap& fields, const NodeNames& names);

    // A delay of 1.5 gives `Hold::Time`. One of 0 or less gives `Hold::Nothing`, so a loop of such
    // nodes isn't taken for one that always holds.
    [[nodiscard]] NodePacing Pacing() const override { return {TimeUnlessZero(delay > 0)}; }

    explicit DelayNode(float delay) : delay(delay) {}

    /// In seconds.
    [[nodiscard]] float Delay() const { return delay; }

private:
    float delay;
};

/// Jumps to another scene of the chapter.
class NextSceneNode final : public BaseNode {
public:
    static constexpr std::string_view TypeName = "NextScene";
    [[nodiscard]] static NodeDraft Read(YamlMap& fields, const NodeNames& names);

    [[nodiscard]] NodePacing Pacing() const override { return {Hold::Nothing}; }

    explicit NextSceneNode(SceneGraph& nextSceneGraph) : nextSceneGraph(nextSceneGraph) {}

    [[nodiscard]] SceneGraph& NextSceneGraph() const { return nextSceneGraph; }
    // Until this is called `GetNextNode` returns null, which means the end of the chapter.
    // `NextNodesOf` doesn't depend on it, as it goes to the root of the target scene.
    void SetNextNode(BaseNode* nextNode) { output = nextNode; }
    /// What `SetNextNode` was given; the node's own port doesn't count.
    [[nodiscard]] BaseNode* GetNextNode() const override { return output; }

private:
    // Not owned: the target scene must live as long as this node is used.
    SceneGraph& nextSceneGraph;
    BaseNode* output = nullptr;
};

class ShowTopPanelNode final : public BaseNode {
public:
    static constexpr std::string_view TypeName = "ShowTopPanel";
    [[nodiscard]] static NodeDraft Read(YamlMap& fields, const NodeNames& names);

    // Passes at once whether it shows or hides the panel.
    [[nodiscard]] NodePacing Pacing() const override { return {Hold::Nothing}; }

    explicit ShowTopPanelNode(bool isShow) : isShow(isShow) {}

    [[nodiscard]] bool IsShow() const { return isShow; }

private:
    bool isShow;
};

class ResetEmotionNode final : public BaseNode {
public:
    static constexpr std::string_view TypeName = "ResetEmotion";
    [[nodiscard]] static NodeDraft Read(YamlMap& fields, const NodeNames& names);

    [[nodiscard]] NodePacing Pacing() const override { return {Hold::Nothing}; }

    explicit ResetEmotionNode(std::vector<CharacterData*> characters) : characters(std::move(characters)) {}

    /// None of them is null.
    [[nodiscard]] const std::vector<CharacterData*>& Characters() const { return characters; }

private:
    // Points to characters owned elsewhere, which must outlive the node's use of them.
    std::vector<CharacterData*> characters;
};

/// The types of this file, in their order in `AllNodeTypes`.
using FlowNodeTypes = TypeList<DelayNode, NextSceneNode, ShowTopPanelNode, ResetEmotionNode>;

}  // namespace dogear
