/*
 * Picks the reader of a node by the name in its "type" and finishes the draft that it returns. The
 * table of names and readers is built at compile time from AllNodeTypes, so a new type is added to
 * that list and not here. ReadNode adds the "output" port itself, after any ports of the type's
 * own reader.
 */
#include "content/loading/node_reader.h"

#include <fmt/format.h>

#include <array>

#include "content/graph/node_types.h"

namespace dogear {
namespace {

// The pack makes one row per type, in the order of the list; a type without a TypeName or a Read
// of the right signature doesn't compile.
template <class... TNodes>
constexpr std::array<NodeType, sizeof...(TNodes)> TableOf(TypeList<TNodes...>) {
    return {NodeType{TNodes::TypeName, &TNodes::Read}...};
}

constexpr auto Types = TableOf(AllNodeTypes{});

/// A type that derives from another and declares no `TypeName` of its own would have the other's. (Its `Read` the
/// compiler can't compare; a test does.)
constexpr bool EachNameIsItsOwn() {
    for (size_t one = 0; one < Types.size(); ++one) {
        for (size_t other = one + 1; other < Types.size(); ++other) {
            if (Types[one].name == Types[other].name) return false;
        }
    }
    return true;
}
static_assert(EachNameIsItsOwn(), "each type of node needs a TypeName of its own");

const NodeType* ReadType(const YamlValue& value) {
    const std::string name = value.RequiredText();
    const NodeType* type = FindFirst(Types, name, &NodeType::name);
    // An empty name has already been reported by RequiredText.
    if (!type && !name.empty()) {
        std::vector<std::string_view> names;
        names.reserve(Types.size());
        for (const NodeType& known : Types) names.push_back(known.name);
        value.FailNotOneOf(names);
    }
    return type;
}

}  // namespace

NodeDraft InitialNode::Read(YamlMap&, const NodeNames&) {
    return NodeDraft::Of<InitialNode>();
}

std::span<const NodeType> NodeTypes() {
    return Types;
}

NodeDraft ReadNode(YamlMap& fields, const NodeNames& names) {
    const NodeType* type = ReadType(fields["type"]);
    NodeDraft draft = type ? type->read(fields, names) : NodeDraft();
    // An unknown type keeps the default draft, so its "output" is still read and connected.
    if (draft.usesOutput) draft.ports.push_back({std::string(BaseNode::OutputPort), fields[BaseNode::OutputPort]});
    // No reader has asked for the node's own fields, so there is no telling which of its other
    // keys belong there.
    if (!type) fields.IgnoreOtherKeys();
    return draft;
}

void NoEffect(YamlMap& fields, std::string_view key, std::string_view type, std::string_view instead) {
    const YamlValue value = fields[key];
    if (!value.IsLeftOut()) value.Warn(fmt::format("'{}' has no effect on {} nodes; {}", key, type, instead));
}

}  // namespace dogear
