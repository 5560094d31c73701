/*
 * Reads the fields of each flow node and passes them to its constructor inside a draft.
 */
#include "content/graph/flow_nodes.h"
#include "content/loading/node_reader.h"

// How the nodes of flow_nodes.h are read.

namespace dogear {

NodeDraft DelayNode::Read(YamlMap& fields, const NodeNames&) {
    return NodeDraft::Of<DelayNode>(fields["delay"].Seconds());
}

NodeDraft NextSceneNode::Read(YamlMap& fields, const NodeNames& names) {
    // Null after a fatal mistake; the empty draft below then supplies a bare node.
    SceneGraph* scene = names.scenes.Required(fields["nextSceneGraph"]);
    NoEffect(fields, BaseNode::OutputPort, TypeName, "play goes on where 'nextSceneGraph' begins");
    NodeDraft draft = scene ? NodeDraft::Of<NextSceneNode>(*scene) : NodeDraft();
    // Otherwise ReadNode would add an "output" port, which, left out, would connect this node to
    // the one after it in the list.
    draft.usesOutput = false;
    return draft;
}

NodeDraft ShowTopPanelNode::Read(YamlMap& fields, const NodeNames&) {
    return NodeDraft::Of<ShowTopPanelNode>(fields["isShow"].Flag());
}

NodeDraft ResetEmotionNode::Read(YamlMap& fields, const NodeNames& names) {
    return NodeDraft::Of<ResetEmotionNode>(names.story.characters.List(fields["characters"]));
}

}  // namespace dogear
