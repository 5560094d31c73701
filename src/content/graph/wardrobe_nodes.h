/*
 * Node types for the player character's look: two offer a choice and hold play by
 * `Hold::Wardrobe`, while the other five are `Hold::Nothing`. They carry data, and the changes to
 * the look are left to whoever reads it. `DressingNode` alone branches here: `SetNextNode` has to
 * be told the choice before `GetNextNode` is asked, or play goes on by "output".
 */
#pragma once

#include <vector>

#include "content/graph/base_node.h"
#include "content/items/player_items.h"

// The items belong to the story's `PlayerItemsContainer`; no list holds a null.

namespace dogear {

/// An outfit choice.
class DressingNode final : public BaseNode {
public:
    static constexpr std::string_view TypeName = "Dressing";
    [[nodiscard]] static NodeDraft Read(YamlMap& fields, const NodeNames& names);

    [[nodiscard]] NodePacing Pacing() const override { return {Hold::Wardrobe}; }

    static constexpr std::string_view FreeOutputPort = "freeOutput";
    static constexpr std::string_view PaidOutputPort = "paidOutput";

    struct Fields {
        /// What she is wearing is offered too.
        bool includePlayerClothes = true;
        std::vector<ClothesData*> clothesData;
    };

    explicit DressingNode(Fields fields) : fields(std::move(fields)) {}

    [[nodiscard]] bool IncludePlayerClothes() const { return fields.includePlayerClothes; }
    [[nodiscard]] const std::vector<ClothesData*>& GetClothesData() const { return fields.clothesData; }

    // The next call overwrites the choice. A port with nothing on it leaves `output` null, which
    // makes `GetNextNode` fall back.
    void SetNextNode(bool isPaidClothes) { output = NodeOn(isPaidClothes ? PaidOutputPort : FreeOutputPort); }
    /// The branch chosen last or, if that is unconnected, the node on "output".
    [[nodiscard]] BaseNode* GetNextNode() const override { return output ? output : BaseNode::GetNextNode(); }
    // Gives two entries, the paid branch and then the free one. If just "output" is connected,
    // both are that node; if nothing is, both are null. A caller has to expect doubles and nulls.
    [[nodiscard]] std::vector<const BaseNode*> PossibleNextNodes() const override {
        return {BranchOr(PaidOutputPort), BranchOr(FreeOutputPort)};
    }

private:
    [[nodiscard]] const BaseNode* BranchOr(std::string_view port) const {
        const BaseNode* branch = NodeOn(port);
        // The fallback has to match that of `GetNextNode`, or the listed branches would differ
        // from those that play can take. `BaseNode::` passes by the override above, which would
        // give the branch chosen last.
        return branch ? branch : BaseNode::GetNextNode();
    }

    Fields fields;
    BaseNode* output = nullptr;
};

// Offers bodies, hair styles and outfits in one node. Unlike `DressingNode` it has no ports of its
// own, so the way on doesn't depend on what is picked.
class CharacterCreationNode final : public BaseNode {
public:
    static constexpr std::string_view TypeName = "CharacterCreation";
    [[nodiscard]] static NodeDraft Read(YamlMap& fields, const NodeNames& names);

    [[nodiscard]] NodePacing Pacing() const override { return {Hold::Wardrobe}; }

    struct Fields {
        std::vector<RaceData*> races;
        // Not const, as a style carries its current colour: `SetColor` through one of these
        // pointers changes it for all who share the style.
        std::vector<HairData*> hairsData;
        std::vector<ClothesData*> clothesData;
    };

    explicit CharacterCreationNode(Fields fields) : fields(std::move(fields)) {}

    [[nodiscard]] const std::vector<RaceData*>& Races() const { return fields.races; }
    [[nodiscard]] const std::vector<HairData*>& HairsData() const { return fields.hairsData; }
    [[nodiscard]] const std::vector<ClothesData*>& GetClothesData() const { return fields.clothesData; }

private:
    Fields fields;
};

// Lists hair styles and outfits, but no races. The node doesn't mark them as owned itself; that
// flag is in each item.
class AddToInventoryNode final : public BaseNode {
public:
    static constexpr std::string_view TypeName = "AddToInventory";
    [[nodiscard]] static NodeDraft Read(YamlMap& fields, const NodeNames& names);

    [[nodiscard]] NodePacing Pacing() const override { return {Hold::Nothing}; }

    struct Fields {
        bool isSilent = true;
        std::vector<HairData*> hairsData;
        std::vector<ClothesData*> clothesData;
    };

    explicit AddToInventoryNode(Fields fields) : fields(std::move(fields)) {}

    [[nodiscard]] bool IsSilent() const { return fields.isSilent; }
    [[nodiscard]] const std::vector<HairData*>& HairsData() const { return fields.hairsData; }
    [[nodiscard]] const std::vector<ClothesData*>& GetClothesData() const { return fields.clothesData; }

private:
    Fields fields;
};

class SetForceLookNode final : public BaseNode {
public:
    static constexpr std::string_view TypeName = "SetForceLook";
    [[nodiscard]] static NodeDraft Read(YamlMap& fields, const NodeNames& names);

    [[nodiscard]] NodePacing Pacing() const override { return {Hold::Nothing}; }

    explicit SetForceLookNode(ClothesData& clothesData) : clothesData(clothesData) {}

    [[nodiscard]] ClothesData& GetClothesData() const { return clothesData; }

private:
    // A reference, so the node can't be made without an outfit, and the item has to outlive it.
    ClothesData& clothesData;
};

// Has no data: its type alone says what is to be done.
class ResetForceLookNode final : public BaseNode {
public:
    static constexpr std::string_view TypeName = "ResetForceLook";
    [[nodiscard]] static NodeDraft Read(YamlMap& fields, const NodeNames& names);

    [[nodiscard]] NodePacing Pacing() const override { return {Hold::Nothing}; }
};

class ResetTempLookNode final : public BaseNode {
public:
    static constexpr std::string_view TypeName = "ResetTempLook";
    [[nodiscard]] static NodeDraft Read(YamlMap& fields, const NodeNames& names);

    [[nodiscard]] NodePacing Pacing() const override { return {Hold::Nothing}; }
};

// The flag has no default, so whoever makes the node has to give the button's state.
class SetActiveWardrobeButtonNode final : public BaseNode {
public:
    static constexpr std::string_view TypeName = "SetActiveWardrobeButton";
    [[nodiscard]] static NodeDraft Read(YamlMap& fields, const NodeNames& names);

    [[nodiscard]] NodePacing Pacing() const override { return {Hold::Nothing}; }

    explicit SetActiveWardrobeButtonNode(bool isActive) : isActive(isActive) {}

    [[nodiscard]] bool IsActive() const { return isActive; }

private:
    bool isActive;
};

/// The types of this file, in their order in `AllNodeTypes`.
using WardrobeNodeTypes = TypeList<DressingNode, CharacterCreationNode, AddToInventoryNode, SetForceLookNode,
                                   ResetForceLookNode, ResetTempLookNode, SetActiveWardrobeButtonNode>;

}  // namespace dogear
