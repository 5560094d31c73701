/*
 * Looks a port up among the connections, in the order in which `Connect` added them.
 */
#include "content/graph/base_node.h"

#include "content/find_first.h"

namespace dogear {

BaseNode* BaseNode::NodeOn(std::string_view port) const {
    const auto* connection = FindFirst(connections, port, &Connection::port);
    return connection ? connection->node : nullptr;
}

}  // namespace dogear
