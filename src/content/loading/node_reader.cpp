#include "content/loading/node_reader.h"

#include <fmt/format.h>

#include "content/graph/flow_nodes.h"
#include "content/graph/stage_nodes.h"
#include "content/graph/view_nodes.h"
#include "content/graph/wardrobe_nodes.h"

namespace dogear {
namespace {

template <class Node, class... Args>
NodeDraft Make(Args&&... args) {
    return {.node = std::make_unique<Node>(std::forward<Args>(args)...)};
}

/// A key that a writer may expect to work, but that this type of node has no use for. The game ignores it, and
/// never looks up what it names.
void NoEffect(YamlMap& fields, std::string_view key, std::string_view type, std::string_view instead) {
    const YamlValue value = fields[key];
    if (!value.IsLeftOut()) value.Warn(fmt::format("'{}' has no effect on {} nodes; {}", key, type, instead));
}

// Lines.

void CheckEmotion(const YamlValue& where, EmotionType emotion, const CharacterData& speaker, const StoryNames& story) {
    // No one has a picture for it, and reading it has said so.
    if (emotion == EmotionType::None) return;
    const auto warn = [&](const std::string& who) {
        where.Warn(fmt::format("{} has no picture for the emotion {}", who, NameOf(emotion)));
    };
    if (&speaker != story.player) {
        if (!speaker.HasEmotion(emotion)) warn("the character " + Quoted(speaker.Name()));
        return;
    }
    if (story.playerRaces.empty()) return warn("the player, having no race,");
    for (const RaceData& race : story.playerRaces) {
        if (!FindFirst(race.CharacterEmotionDataArray(), emotion, &CharacterEmotionData::emotion)) {
            return warn("the player's race " + Quoted(race.AnalyticsName()));
        }
    }
}

/// `None` is how a saved game writes "no emotion yet": a writer has no picture to give for it.
EmotionType ReadEmotion(const YamlValue& value) {
    const EmotionType emotion = value.Enumerator(EmotionType::Neutral, {EmotionType::None});
    if (emotion == EmotionType::None) {
        value.Warn(fmt::format("'None' is no emotion that a line can show; it can be {}",
                               fmt::join(YamlValue::NamesOf({EmotionType::None}), ", ")));
    }
    return emotion;
}

DialogNode::Fields ReadLine(YamlMap& fields, CharacterData* speaker, const StoryNames& story) {
    const YamlValue emotion = fields["emotion"];
    const YamlValue customName = fields["customNameData"];
    DialogNode::Fields line{
        .characterData = speaker,
        .emotion = ReadEmotion(emotion),
        .message = fields["message"].Text(),
        .needUseCustomName = fields["needUseCustomName"].Flag(),
        .customNameData = story.characters.Optional(customName),
    };
    if (speaker) CheckEmotion(emotion, line.emotion, *speaker, story);
    if (line.needUseCustomName && !customName.IsGiven()) {
        customName.Warn("'customNameData' is missing; 'needUseCustomName' needs it");
    }
    return line;
}

DialogNode::Fields ReadPlayerLine(YamlMap& fields, const StoryNames& story) {
    NoEffect(fields, "characterData", "PlayerDialog",
             "the player character always speaks it, and a Dialog gives a line to another character");
    return ReadLine(fields, story.player, story);
}

NodeDraft ReadContext(YamlMap& fields, const NodeNames& names) {
    return Make<ContextNode>(ContextNode::Fields{
        .narratorData = names.story.narrators.Optional(fields["narratorData"]),
        .contextType = fields["contextType"].Enumerator(ContextType::Default),
        .message = fields["message"].Text(),
    });
}

NodeDraft ReadDialog(YamlMap& fields, const NodeNames& names) {
    return Make<DialogNode>(ReadLine(fields, names.story.characters.Required(fields["characterData"]), names.story));
}

NodeDraft ReadPlayerDialog(YamlMap& fields, const NodeNames& names) {
    return Make<PlayerDialogNode>(ReadPlayerLine(fields, names.story), fields["isThought"].Flag());
}

/// The player's bubble over a choice: it has her face, but no words of its own.
DialogNode::Fields ReadChoiceLine(YamlMap& fields, const StoryNames& story) {
    constexpr std::string_view Type = "Interactive";
    NoEffect(fields, "characterData", Type, "the player character always answers");
    NoEffect(fields, "message", Type, "her bubble reads '...'; a PlayerDialog before it can ask the question");
    for (const std::string_view key : {"needUseCustomName", "customNameData"}) {
        NoEffect(fields, key, Type, "a Dialog or PlayerDialog before it can say the name");
    }
    const YamlValue emotion = fields["emotion"];
    DialogNode::Fields line{.characterData = story.player, .emotion = ReadEmotion(emotion)};
    if (story.player) CheckEmotion(emotion, line.emotion, *story.player, story);
    return line;
}

NodeDraft ReadInteractive(YamlMap& fields, const NodeNames& names) {
    NoEffect(fields, BaseNode::OutputPort, "Interactive", "each answer has an 'output' of its own");
    NodeDraft draft{.usesOutput = false};
    const YamlValue list = fields["interactiveChoices"];
    auto answers = list.List([&ports = draft.ports](const YamlValue& item) {
        YamlMap answer(item);
        ports.push_back({InteractiveNode::AnswerPort(static_cast<int>(ports.size())), answer["output"]});
        return InteractiveData{answer["message"].Text(), answer["premiumCost"].Count(), answer["analyticsId"].Text()};
    });
    if (answers.empty()) list.Fail("the choice has no answers");
    if (answers.size() > IInteractiveView::NumberOfRows) {
        list.Warn(fmt::format("the choice has {} answers, but the list has only {} rows", answers.size(),
                              IInteractiveView::NumberOfRows));
    }
    draft.node = std::make_unique<InteractiveNode>(ReadChoiceLine(fields, names.story), fields["isThought"].Flag(),
                                                   std::move(answers));
    return draft;
}

// The stage.

NodeDraft ReadShowFullScreenImage(YamlMap& fields, const NodeNames&) {
    return Make<ShowFullScreenImageNode>(fields["sprite"].Picture(), fields["bgColor"].GetColor());
}

NodeDraft ReadChangeBackground(YamlMap& fields, const NodeNames& names) {
    const BackgroundData* background = names.story.backgrounds.Required(fields["backgroundData"]);
    ChangeBackgroundNode::Fields change;
    change.cameraStartPosition = fields["cameraStartPosition"].Fraction(change.cameraStartPosition);
    change.appearingType = fields["appearingType"].Enumerator(change.appearingType);
    change.fadeOutTime = fields["fadeOutTime"].Seconds(change.fadeOutTime);
    change.fadeInTime = fields["fadeInTime"].Seconds(change.fadeInTime);
    return background ? Make<ChangeBackgroundNode>(*background, change) : NodeDraft();
}

NodeDraft ReadMoveCamera(YamlMap& fields, const NodeNames&) {
    MoveCameraNode::Fields move;
    move.fromCurrentPosition = fields["fromCurrentPosition"].Flag(move.fromCurrentPosition);
    move.startPosition = fields["startPosition"].Fraction(move.startPosition);
    move.endPosition = fields["endPosition"].Fraction(move.endPosition);
    move.time = fields["time"].Seconds(move.time);
    return Make<MoveCameraNode>(move);
}

NodeDraft ReadPresentation(YamlMap& fields, const NodeNames&) {
    PresentationNode::Fields card;
    card.fadeInTime = fields["fadeInTime"].Seconds(card.fadeInTime);
    card.hideDelay = fields["hideDelay"].Seconds(card.hideDelay);
    return Make<PresentationNode>(card);
}

// The flow.

NodeDraft ReadDelay(YamlMap& fields, const NodeNames&) {
    return Make<DelayNode>(fields["delay"].Seconds());
}

NodeDraft ReadNextScene(YamlMap& fields, const NodeNames& names) {
    SceneGraph* scene = names.scenes.Required(fields["nextSceneGraph"]);
    NoEffect(fields, BaseNode::OutputPort, "NextScene", "play goes on where 'nextSceneGraph' begins");
    NodeDraft draft = scene ? Make<NextSceneNode>(*scene) : NodeDraft();
    draft.usesOutput = false;
    return draft;
}

NodeDraft ReadShowTopPanel(YamlMap& fields, const NodeNames&) {
    return Make<ShowTopPanelNode>(fields["isShow"].Flag());
}

NodeDraft ReadResetEmotion(YamlMap& fields, const NodeNames& names) {
    return Make<ResetEmotionNode>(names.story.characters.List(fields["characters"]));
}

NodeDraft ReadEnterName(YamlMap& fields, const NodeNames&) {
    return Make<EnterNameNode>(fields["defaultName"].Text());
}

NodeDraft ReadReward(YamlMap& fields, const NodeNames&) {
    const int diamonds = fields["diamonds"].Count();
    return Make<RewardNode>(diamonds, fields["keys"].Count());
}

// The wardrobe.

NodeDraft ReadDressing(YamlMap& fields, const NodeNames& names) {
    DressingNode::Fields choice;
    const YamlValue outfits = fields["clothesData"];
    choice.includePlayerClothes = fields["includePlayerClothes"].Flag(choice.includePlayerClothes);
    choice.clothesData = names.story.clothes.List(outfits);
    if (choice.clothesData.empty() && !choice.includePlayerClothes) outfits.Fail("there are no clothes to choose from");

    NodeDraft draft = Make<DressingNode>(std::move(choice));
    for (const auto port : {DressingNode::FreeOutputPort, DressingNode::PaidOutputPort}) {
        draft.ports.push_back({.name = std::string(port), .target = fields[port], .fallsThrough = false});
    }
    return draft;
}

NodeDraft ReadCharacterCreation(YamlMap& fields, const NodeNames& names) {
    CharacterCreationNode::Fields offer{
        .races = names.story.races.List(fields["races"]),
        .hairsData = names.story.hairs.List(fields["hairsData"]),
        .clothesData = names.story.clothes.List(fields["clothesData"]),
    };
    if (offer.races.empty() && offer.hairsData.empty() && offer.clothesData.empty()) {
        fields.Whole().Fail("there are no races, hairs or clothes to choose from");
    }
    return Make<CharacterCreationNode>(std::move(offer));
}

NodeDraft ReadAddToInventory(YamlMap& fields, const NodeNames& names) {
    AddToInventoryNode::Fields gift;
    gift.isSilent = fields["isSilent"].Flag(gift.isSilent);
    gift.hairsData = names.story.hairs.List(fields["hairsData"]);
    gift.clothesData = names.story.clothes.List(fields["clothesData"]);
    return Make<AddToInventoryNode>(std::move(gift));
}

NodeDraft ReadSetForceLook(YamlMap& fields, const NodeNames& names) {
    ClothesData* outfit = names.story.clothes.Required(fields["clothesData"]);
    return outfit ? Make<SetForceLookNode>(*outfit) : NodeDraft();
}

NodeDraft ReadSetActiveWardrobeButton(YamlMap& fields, const NodeNames&) {
    return Make<SetActiveWardrobeButtonNode>(fields["isActive"].Flag());
}

template <NodeDraft (*Make)()>
NodeDraft WithoutFields(YamlMap&, const NodeNames&) {
    return Make();
}

constexpr NodeType Types[] = {
    {"Initial", WithoutFields<Make<InitialNode>>},
    {"Context", ReadContext},
    {"Dialog", ReadDialog},
    {"PlayerDialog", ReadPlayerDialog},
    {"Interactive", ReadInteractive},
    {"EnterName", ReadEnterName},
    {"ShowFullScreenImage", ReadShowFullScreenImage},
    {"ChangeBackground", ReadChangeBackground},
    {"MoveCamera", ReadMoveCamera},
    {"Presentation", ReadPresentation},
    {"Delay", ReadDelay},
    {"NextScene", ReadNextScene},
    {"ShowTopPanel", ReadShowTopPanel},
    {"ResetEmotion", ReadResetEmotion},
    {"Dressing", ReadDressing},
    {"CharacterCreation", ReadCharacterCreation},
    {"AddToInventory", ReadAddToInventory},
    {"SetForceLook", ReadSetForceLook},
    {"ResetForceLook", WithoutFields<Make<ResetForceLookNode>>},
    {"ResetTempLook", WithoutFields<Make<ResetTempLookNode>>},
    {"SetActiveWardrobeButton", ReadSetActiveWardrobeButton},
    {"Reward", ReadReward},
    {"RateUs", WithoutFields<Make<RateUsNode>>},
    {"WarningAdultContent", WithoutFields<Make<WarningAdultContentNode>>},
};

const NodeType* ReadType(const YamlValue& value) {
    const std::string name = value.RequiredText();
    const NodeType* type = FindFirst(Types, name, &NodeType::name);
    if (!type && !name.empty()) {
        std::vector<std::string_view> names;
        for (const NodeType& known : Types) names.push_back(known.name);
        value.FailNotOneOf(names);
    }
    return type;
}

}  // namespace

std::span<const NodeType> NodeTypes() {
    return Types;
}

NodeDraft ReadNode(YamlMap& fields, const NodeNames& names) {
    const NodeType* type = ReadType(fields["type"]);
    NodeDraft draft = type ? type->read(fields, names) : NodeDraft();
    if (draft.usesOutput) draft.ports.push_back({std::string(BaseNode::OutputPort), fields[BaseNode::OutputPort]});
    if (!type) fields.IgnoreOtherKeys();
    return draft;
}

}  // namespace dogear
