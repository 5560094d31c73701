/*
 * Reads the nodes that deal with the player's looks: choosing clothes, races and hairs, adding to
 * the inventory, forcing or resetting a look, and switching the wardrobe button. Ids are looked up
 * in the story's tables, which have to be filled before a scene is read. A choice with nothing to
 * offer fails, while an empty gift passes.
 */
#include "content/graph/wardrobe_nodes.h"
#include "content/loading/node_reader.h"

// How the nodes of wardrobe_nodes.h are read.

namespace dogear {

NodeDraft DressingNode::Read(YamlMap& fields, const NodeNames& names) {
    Fields choice;
    const YamlValue outfits = fields["clothesData"];
    choice.includePlayerClothes = fields["includePlayerClothes"].Flag(choice.includePlayerClothes);
    choice.clothesData = names.story.clothes.List(outfits);
    // An empty list is accepted only together with 'includePlayerClothes'.
    if (choice.clothesData.empty() && !choice.includePlayerClothes) outfits.Fail("there are no clothes to choose from");

    NodeDraft draft = NodeDraft::Of<DressingNode>(std::move(choice));
    // Each port has the same name as the key that holds its target, and both are added to what
    // NodeDraft::Of has already set up.
    for (const auto port : {FreeOutputPort, PaidOutputPort}) {
        draft.ports.push_back({.name = std::string(port), .target = fields[port], .fallsThrough = false});
    }
    return draft;
}

NodeDraft CharacterCreationNode::Read(YamlMap& fields, const NodeNames& names) {
    Fields offer{
        .races = names.story.races.List(fields["races"]),
        .hairsData = names.story.hairs.List(fields["hairsData"]),
        .clothesData = names.story.clothes.List(fields["clothesData"]),
    };
    // One filled list is enough: hairs alone make a valid offer.
    if (offer.races.empty() && offer.hairsData.empty() && offer.clothesData.empty()) {
        fields.Whole().Fail("there are no races, hairs or clothes to choose from");
    }
    return NodeDraft::Of<CharacterCreationNode>(std::move(offer));
}

NodeDraft AddToInventoryNode::Read(YamlMap& fields, const NodeNames& names) {
    Fields gift;
    gift.isSilent = fields["isSilent"].Flag(gift.isSilent);
    gift.hairsData = names.story.hairs.List(fields["hairsData"]);
    gift.clothesData = names.story.clothes.List(fields["clothesData"]);
    return NodeDraft::Of<AddToInventoryNode>(std::move(gift));
}

NodeDraft SetForceLookNode::Read(YamlMap& fields, const NodeNames& names) {
    ClothesData* outfit = names.story.clothes.Required(fields["clothesData"]);
    // The node is built from the outfit itself, so without one the draft stays empty.
    return outfit ? NodeDraft::Of<SetForceLookNode>(*outfit) : NodeDraft();
}

NodeDraft ResetForceLookNode::Read(YamlMap&, const NodeNames&) {
    return NodeDraft::Of<ResetForceLookNode>();
}

NodeDraft ResetTempLookNode::Read(YamlMap&, const NodeNames&) {
    return NodeDraft::Of<ResetTempLookNode>();
}

NodeDraft SetActiveWardrobeButtonNode::Read(YamlMap& fields, const NodeNames&) {
    return NodeDraft::Of<SetActiveWardrobeButtonNode>(fields["isActive"].Flag());
}

}  // namespace dogear
