#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "content/graph/node_types.h"
#include "content/loading/story_names.h"

namespace dogear {

/// A node that is read but not yet connected.
struct NodeDraft {
    struct Port {
        std::string name;
        YamlValue target;
        /// Left out, it leads to the next node of the list.
        bool fallsThrough = true;
    };

    /// Of a node of that type, whose only port is "output".
    template <class TNode, class... Args>
    [[nodiscard]] static NodeDraft Of(Args&&... args) {
        static_assert(IsNodeType<TNode>,
                      "a type of node that is read must be in AllNodeTypes: add it to the list at the end of its file");
        return {.node = std::make_unique<TNode>(std::forward<Args>(args)...)};
    }

    /// Never null: after a fatal mistake a bare node stands in, so that the ports that lead to it still check out.
    std::unique_ptr<BaseNode> node = std::make_unique<BaseNode>();
    /// Play can leave it by "output".
    bool usesOutput = true;
    std::vector<Port> ports;
};

/// What the fields of a node can name.
struct NodeNames {
    const StoryNames& story;
    const IdTable<SceneGraph>& scenes;
};

/// A type of node, by the name that a writer gives it in "type", and how it is read.
struct NodeType {
    std::string_view name;
    NodeDraft (*read)(YamlMap& fields, const NodeNames& names);
};

/// A row for each of `AllNodeTypes`, in its order, made of the node's `TypeName` and `Read`. A test holds the
/// monkey's content, the whole-game tests and the writers' guide to it.
[[nodiscard]] std::span<const NodeType> NodeTypes();

/// Reads the type, the fields and the ports of a node: all but its id.
[[nodiscard]] NodeDraft ReadNode(YamlMap& fields, const NodeNames& names);

/// For a key that a writer may expect to work, but that this type of node has no use for: the game ignores it, and
/// never looks up what it names. `instead` says what does work.
void NoEffect(YamlMap& fields, std::string_view key, std::string_view type, std::string_view instead);

}  // namespace dogear
