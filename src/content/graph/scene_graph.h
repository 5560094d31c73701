#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/graph/base_node.h"

namespace dogear {

/// One scene: its nodes, and the way in.
class SceneGraph {
public:
    /// Empty at first, so that nodes can lead to a scene that is yet to be read.
    explicit SceneGraph(std::string id) : id(std::move(id)) {}

    /// Of two nodes with one id the first is found, and an error is logged.
    void SetNodes(std::vector<std::unique_ptr<BaseNode>> value);

    [[nodiscard]] const std::string& Id() const { return id; }
    /// For the log.
    [[nodiscard]] std::string GetName() const { return "SceneGraph(" + id + ")"; }
    /// The node after the first `InitialNode`. Null if that is unconnected, or, with a warning, if there is none.
    [[nodiscard]] BaseNode* GetRootNode() const;
    /// Null, with a warning, if there is no such node.
    [[nodiscard]] BaseNode* GetNode(const std::string& nodeId) const;
    [[nodiscard]] int NodeCount() const { return static_cast<int>(nodes.size()); }

    // For authoring tools, which write a scene's nodes before naming them. Saved games lose their place when ids
    // change.
    /// Gives each node without an id a fresh GUID's text.
    void GenerateNodeIds();
    /// Leaves every node without an id, and none to be found.
    void ClearNodeIds();

private:
    void FillNodesMap();

    std::string id;
    std::vector<std::unique_ptr<BaseNode>> nodes;
    std::unordered_map<std::string, BaseNode*> nodesMap;
    const InitialNode* initialNode = nullptr;
};

}  // namespace dogear
