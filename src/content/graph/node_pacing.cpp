/*
 * Finds where play may go from a node, treating a jump to another scene apart.
 */
#include "content/graph/node_pacing.h"

#include "content/graph/flow_nodes.h"
#include "content/graph/scene_graph.h"

namespace dogear {

std::vector<const BaseNode*> NextNodesOf(const BaseNode& node) {
    // A jump's own next node is null until it is set, which would read as the end of the chapter.
    if (const auto* jump = dynamic_cast<const NextSceneNode*>(&node)) return {jump->NextSceneGraph().GetRootNode()};
    return node.PossibleNextNodes();
}

}  // namespace dogear
