/*
 * Owns a scene's nodes and answers look-ups by id and for the way in. `nodesMap` and `initialNode`
 * are bare pointers into `nodes`, so whatever replaces the nodes or gives them fresh ids has to
 * end in `FillNodesMap`. `GetRootNode` relies on that pass too, since it reads the `InitialNode`
 * found there.
 */
#include "content/graph/scene_graph.h"

#include "platform/core/log.h"
#include "platform/core/uid_helper.h"

namespace dogear {

void SceneGraph::SetNodes(std::vector<std::unique_ptr<BaseNode>> value) {
    nodes = std::move(value);
    FillNodesMap();
}

BaseNode* SceneGraph::GetRootNode() const {
    if (initialNode) return initialNode->GetNextNode();
    Log::Warning("SceneGraph, '{}': Don't contain 'InitialNode'.", id);
    return nullptr;
}

BaseNode* SceneGraph::GetNode(const std::string& nodeId) const {
    if (const auto found = nodesMap.find(nodeId); found != nodesMap.end()) return found->second;
    Log::Warning("{}, GetNode: There is no node with id '{}'", GetName(), nodeId);
    return nullptr;
}

void SceneGraph::GenerateNodeIds() {
    for (const auto& node : nodes) {
        if (node && node->Id().empty()) node->SetId(UidHelper::Create());
    }
    FillNodesMap();
}

void SceneGraph::ClearNodeIds() {
    for (const auto& node : nodes) {
        if (node) node->SetId({});
    }
    // The nodes and `initialNode` stay, so `GetRootNode` still works without ids.
    nodesMap.clear();
}

void SceneGraph::FillNodesMap() {
    nodesMap.clear();
    nodesMap.reserve(nodes.size());
    // Cleared first, as the node it pointed to may be gone after `SetNodes`.
    initialNode = nullptr;
    for (const auto& node : nodes) {
        if (!node) {
            Log::Error("{}, FillNodesMap: Node '' is not BaseNode", GetName());
        } else if (!nodesMap.emplace(node->Id(), node.get()).second) {
            Log::Error("{}, FillNodesMap: Map already contains node with id '{}'", GetName(), node->Id());
        }
        if (!initialNode) initialNode = dynamic_cast<const InitialNode*>(node.get());
    }
}

}  // namespace dogear
