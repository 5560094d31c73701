#pragma once

#include <string>
#include <vector>

#include "content/graph/base_node.h"
#include "content/graph/node_views.h"
#include "content/story/character_data.h"

namespace dogear {

/// A node that fills a view before its state shows it. It takes the view by the interface that it fills, so that a
/// state can't give it one of another kind.
template <class View>
class ViewNode : public BaseNode {
public:
    virtual void SetupView(View& view) const = 0;
};

/// A narration.
class ContextNode final : public ViewNode<IContextView> {
public:
    static constexpr std::string_view TypeName = "Context";
    [[nodiscard]] static NodeDraft Read(YamlMap& fields, const NodeNames& names);

    [[nodiscard]] NodePacing Pacing() const override { return {Hold::Tap}; }

    struct Fields {
        /// Null for no header.
        const NarratorData* narratorData = nullptr;
        ContextType contextType = ContextType::Default;
        std::string message;
    };

    explicit ContextNode(Fields fields) : fields(std::move(fields)) {}

    void SetupView(IContextView& view) const override;

private:
    Fields fields;
};

/// A character's line.
class DialogNode : public BaseNode {
public:
    static constexpr std::string_view TypeName = "Dialog";
    /// What a message writes where the name of `customNameData` goes.
    static constexpr std::string_view CustomNamePlaceholder = "{CustomName}";
    [[nodiscard]] static NodeDraft Read(YamlMap& fields, const NodeNames& names);

    [[nodiscard]] NodePacing Pacing() const override { return {Hold::Tap}; }

    struct Fields {
        /// Never null.
        CharacterData* characterData = nullptr;
        EmotionType emotion = EmotionType::Neutral;
        std::string message;
        bool needUseCustomName = false;
        const CharacterData* customNameData = nullptr;
    };

    explicit DialogNode(Fields fields) : DialogNode(std::move(fields), true) {}

    [[nodiscard]] CharacterData& GetCharacterData() const { return *fields.characterData; }
    [[nodiscard]] EmotionType Emotion() const { return fields.emotion; }
    /// With the name in place of each "{CustomName}", if the line asks for that.
    [[nodiscard]] std::string GetMessage() const;

    void SetupView(IDialogView& view, bool needChangeEmotion) const;

protected:
    /// `isDialog` is false for a thought.
    DialogNode(Fields fields, bool isDialog) : fields(std::move(fields)), isDialog(isDialog) {}

    Fields fields;

private:
    bool isDialog;
};

/// A line or a thought of the player character.
class PlayerDialogNode : public DialogNode {
public:
    static constexpr std::string_view TypeName = "PlayerDialog";
    [[nodiscard]] static NodeDraft Read(YamlMap& fields, const NodeNames& names);

    PlayerDialogNode(Fields line, bool isThought) : DialogNode(std::move(line), !isThought) {}

    void SetPlayerData(CharacterData& characterData) { fields.characterData = &characterData; }
};

/// A choice. The player's bubble reads "..." while the answers are offered.
class InteractiveNode final : public PlayerDialogNode {
public:
    static constexpr std::string_view TypeName = "Interactive";
    [[nodiscard]] static NodeDraft Read(YamlMap& fields, const NodeNames& names);

    /// Its answers hold play, not a tap.
    [[nodiscard]] NodePacing Pacing() const override { return {Hold::Control}; }

    InteractiveNode(Fields line, bool isThought, std::vector<InteractiveData> interactiveChoices);

    /// The port of the answer at that position.
    [[nodiscard]] static std::string AnswerPort(int index);

    [[nodiscard]] const std::vector<InteractiveData>& InteractiveChoices() const { return interactiveChoices; }
    /// -1 for an answer of another node.
    [[nodiscard]] int GetIndexOfInteractiveData(const InteractiveData& interactiveData) const;
    void SetNextNode(const InteractiveData& interactiveData);
    /// The branch chosen last; null before a choice.
    [[nodiscard]] BaseNode* GetNextNode() const override { return output; }
    /// Those of the answers.
    [[nodiscard]] std::vector<const BaseNode*> PossibleNextNodes() const override;

    /// Fills the list under her bubble, which `SetupView` fills as for any line of hers.
    void SetupAnswers(IInteractiveView& view) const { view.Setup(interactiveChoices); }

private:
    std::vector<InteractiveData> interactiveChoices;
    BaseNode* output = nullptr;
};

/// Asks for the player character's name. Its state fills the view.
class EnterNameNode final : public BaseNode {
public:
    static constexpr std::string_view TypeName = "EnterName";
    [[nodiscard]] static NodeDraft Read(YamlMap& fields, const NodeNames& names);

    [[nodiscard]] NodePacing Pacing() const override { return {Hold::Control}; }

    explicit EnterNameNode(std::string defaultName) : defaultName(std::move(defaultName)) {}

    [[nodiscard]] const std::string& DefaultName() const { return defaultName; }

private:
    std::string defaultName;
};

class ShowFullScreenImageNode final : public ViewNode<IFullScreenImageView> {
public:
    static constexpr std::string_view TypeName = "ShowFullScreenImage";
    [[nodiscard]] static NodeDraft Read(YamlMap& fields, const NodeNames& names);

    [[nodiscard]] NodePacing Pacing() const override { return {Hold::Tap}; }

    ShowFullScreenImageNode(Sprite sprite, Color bgColor) : sprite(std::move(sprite)), bgColor(bgColor) {}

    void SetupView(IFullScreenImageView& view) const override;

private:
    Sprite sprite;
    Color bgColor;
};

/// The types of this file, in their order in `AllNodeTypes`.
using ViewNodeTypes =
    TypeList<ContextNode, DialogNode, PlayerDialogNode, InteractiveNode, EnterNameNode, ShowFullScreenImageNode>;

}  // namespace dogear
