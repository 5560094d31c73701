/*
 * Makes the drafts of the prompt nodes, of which only the reward reads any fields.
 */
#include "content/graph/prompt_nodes.h"
#include "content/loading/node_reader.h"

// How the nodes of prompt_nodes.h are read.

namespace dogear {

NodeDraft RewardNode::Read(YamlMap& fields, const NodeNames&) {
    // C++ doesn't fix the order in which arguments are evaluated; the variable makes 'diamonds' be
    // read before 'keys'.
    const int diamonds = fields["diamonds"].Count();
    return NodeDraft::Of<RewardNode>(diamonds, fields["keys"].Count());
}

NodeDraft RateUsNode::Read(YamlMap&, const NodeNames&) {
    return NodeDraft::Of<RateUsNode>();
}

NodeDraft WarningAdultContentNode::Read(YamlMap&, const NodeNames&) {
    return NodeDraft::Of<WarningAdultContentNode>();
}

}  // namespace dogear
