#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/graph/node_pacing.h"

namespace dogear {

// Each type of node says what a writer calls it, its `TypeName`, and declares its `Read`, which the loader defines in
// a file named like the node's (flow_nodes.h's in content/loading/flow_node_readers.cpp): the nodes know the
// loader's types by name only. Each file of nodes lists its types at its end, and `AllNodeTypes` joins the lists.
class YamlMap;
struct NodeDraft;
struct NodeNames;

/// Types, to make something of each at compile time.
template <class... T>
struct TypeList {};

/// One step of a scene, joined to the next ones through named ports.
class BaseNode {
public:
    static constexpr std::string_view OutputPort = "output";

    BaseNode() = default;
    BaseNode(const BaseNode&) = delete;
    BaseNode& operator=(const BaseNode&) = delete;
    virtual ~BaseNode() = default;

    /// Unique in its scene. Saved games refer to it.
    [[nodiscard]] const std::string& Id() const { return id; }
    void SetId(std::string value) { id = std::move(value); }

    /// Null ends the chapter.
    [[nodiscard]] virtual BaseNode* GetNextNode() const { return NodeOn(OutputPort); }
    /// Where play may go from here, whatever the reader chooses; a null among them ends the chapter.
    [[nodiscard]] virtual std::vector<const BaseNode*> PossibleNextNodes() const { return {GetNextNode()}; }

    /// How its state plays it. A bare node, which stands in after a mistake, holds and changes nothing, so that it
    /// adds no mistakes of its own.
    [[nodiscard]] virtual NodePacing Pacing() const { return {Hold::Time}; }

    /// Of several connections on one port the first counts.
    void Connect(std::string_view port, BaseNode& node) { connections.push_back({std::string(port), &node}); }

protected:
    /// Null if the port is unconnected.
    [[nodiscard]] BaseNode* NodeOn(std::string_view port) const;

private:
    struct Connection {
        std::string port;
        BaseNode* node;
    };

    std::string id;
    std::vector<Connection> connections;
};

/// Marks where a scene begins. It is never played: the node after it is the scene's root.
class InitialNode final : public BaseNode {
public:
    static constexpr std::string_view TypeName = "Initial";
    [[nodiscard]] static NodeDraft Read(YamlMap& fields, const NodeNames& names);

    [[nodiscard]] NodePacing Pacing() const override { return {Hold::Nothing}; }
};

/// The types of this file, in their order in `AllNodeTypes`.
using BaseNodeTypes = TypeList<InitialNode>;

}  // namespace dogear
