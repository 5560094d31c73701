#include "content/loading/node_reader.h"

#include <fmt/core.h>

#include <tuple>

#include "content/graph/flow_nodes.h"
#include "content/graph/stage_nodes.h"
#include "content/graph/view_nodes.h"
#include "content/graph/wardrobe_nodes.h"

namespace dogear {
namespace {

template <class Node, class... Args>
NodeDraft Waiting(Args&&... args) {
    return {.node = std::make_unique<Node>(std::forward<Args>(args)...)};
}

template <class Node, class... Args>
NodeDraft Instant(Args&&... args) {
    return {.node = std::make_unique<Node>(std::forward<Args>(args)...), .waits = false};
}

// Lines.

void CheckEmotion(const YamlValue& where, EmotionType emotion, const CharacterData& speaker, const StoryNames& story) {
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

DialogNode::Fields ReadLine(YamlMap& fields, CharacterData* speaker, const StoryNames& story) {
    const YamlValue emotion = fields["emotion"];
    const YamlValue customName = fields["customNameData"];
    DialogNode::Fields line{
        .characterData = speaker,
        .emotion = emotion.Enumerator(EmotionType::Neutral),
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
    // Whoever is named, it is the player who speaks.
    std::ignore = story.characters.Optional(fields["characterData"]);
    return ReadLine(fields, story.player, story);
}

NodeDraft ReadContext(YamlMap& fields, const NodeNames& names) {
    return Waiting<ContextNode>(ContextNode::Fields{
        .narratorData = names.story.narrators.Optional(fields["narratorData"]),
        .contextType = fields["contextType"].Enumerator(ContextType::Default),
        .message = fields["message"].Text(),
    });
}

NodeDraft ReadDialog(YamlMap& fields, const NodeNames& names) {
    return Waiting<DialogNode>(ReadLine(fields, names.story.characters.Required(fields["characterData"]), names.story));
}

NodeDraft ReadPlayerDialog(YamlMap& fields, const NodeNames& names) {
    return Waiting<PlayerDialogNode>(ReadPlayerLine(fields, names.story), fields["isThought"].Flag());
}

NodeDraft ReadInteractive(YamlMap& fields, const NodeNames& names) {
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
    draft.node = std::make_unique<InteractiveNode>(ReadPlayerLine(fields, names.story), fields["isThought"].Flag(),
                                                   std::move(answers));
    return draft;
}

// The stage.

NodeDraft ReadShowFullScreenImage(YamlMap& fields, const NodeNames&) {
    return Waiting<ShowFullScreenImageNode>(fields["sprite"].Picture(), fields["bgColor"].GetColor());
}

NodeDraft ReadChangeBackground(YamlMap& fields, const NodeNames& names) {
    const BackgroundData* background = names.story.backgrounds.Required(fields["backgroundData"]);
    ChangeBackgroundNode::Fields change;
    change.cameraStartPosition = fields["cameraStartPosition"].Fraction(change.cameraStartPosition);
    change.appearingType = fields["appearingType"].Enumerator(change.appearingType);
    change.fadeOutTime = fields["fadeOutTime"].Seconds(change.fadeOutTime);
    change.fadeInTime = fields["fadeInTime"].Seconds(change.fadeInTime);
    if (!background) return {};

    const bool fadesOut = change.appearingType != AppearingType::FadeIn && change.fadeOutTime > 0;
    const bool fadesIn = change.appearingType != AppearingType::FadeOut && change.fadeInTime > 0;
    return {.node = std::make_unique<ChangeBackgroundNode>(*background, change), .waits = fadesOut || fadesIn};
}

NodeDraft ReadMoveCamera(YamlMap& fields, const NodeNames&) {
    auto node = std::make_unique<MoveCameraNode>();
    node->FromCurrentPosition = fields["fromCurrentPosition"].Flag(node->FromCurrentPosition);
    node->StartPosition = fields["startPosition"].Fraction(node->StartPosition);
    node->EndPosition = fields["endPosition"].Fraction(node->EndPosition);
    node->Time = fields["time"].Seconds(node->Time);
    const bool waits = node->Time > 0;
    return {.node = std::move(node), .waits = waits};
}

NodeDraft ReadPresentation(YamlMap& fields, const NodeNames&) {
    auto node = std::make_unique<PresentationNode>();
    node->FadeInTime = fields["fadeInTime"].Seconds(node->FadeInTime);
    node->HideDelay = fields["hideDelay"].Seconds(node->HideDelay);
    return {.node = std::move(node)};
}

// The flow.

NodeDraft ReadDelay(YamlMap& fields, const NodeNames&) {
    const float delay = fields["delay"].Seconds();
    return {.node = std::make_unique<DelayNode>(delay), .waits = delay > 0};
}

NodeDraft ReadNextScene(YamlMap& fields, const NodeNames& names) {
    SceneGraph* scene = names.scenes.Required(fields["nextSceneGraph"]);
    NodeDraft draft = scene ? Instant<NextSceneNode>(*scene) : NodeDraft();
    draft.usesOutput = false;
    return draft;
}

NodeDraft ReadShowTopPanel(YamlMap& fields, const NodeNames&) {
    return Instant<ShowTopPanelNode>(fields["isShow"].Flag());
}

NodeDraft ReadResetEmotion(YamlMap& fields, const NodeNames& names) {
    return Instant<ResetEmotionNode>(names.story.characters.List(fields["characters"]));
}

NodeDraft ReadEnterName(YamlMap& fields, const NodeNames&) {
    return Waiting<EnterNameNode>(fields["defaultName"].Text());
}

NodeDraft ReadReward(YamlMap& fields, const NodeNames&) {
    auto node = std::make_unique<RewardNode>();
    node->Diamonds = fields["diamonds"].Count();
    node->Keys = fields["keys"].Count();
    return {.node = std::move(node)};
}

// The wardrobe.

NodeDraft ReadDressing(YamlMap& fields, const NodeNames& names) {
    DressingNode::Fields choice;
    const YamlValue outfits = fields["clothesData"];
    choice.includePlayerClothes = fields["includePlayerClothes"].Flag(choice.includePlayerClothes);
    choice.clothesData = names.story.clothes.List(outfits);
    if (choice.clothesData.empty() && !choice.includePlayerClothes) outfits.Fail("there are no clothes to choose from");

    NodeDraft draft = Waiting<DressingNode>(std::move(choice));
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
    return Waiting<CharacterCreationNode>(std::move(offer));
}

NodeDraft ReadAddToInventory(YamlMap& fields, const NodeNames& names) {
    AddToInventoryNode::Fields gift;
    gift.isSilent = fields["isSilent"].Flag(gift.isSilent);
    gift.hairsData = names.story.hairs.List(fields["hairsData"]);
    gift.clothesData = names.story.clothes.List(fields["clothesData"]);
    return Instant<AddToInventoryNode>(std::move(gift));
}

NodeDraft ReadSetForceLook(YamlMap& fields, const NodeNames& names) {
    ClothesData* outfit = names.story.clothes.Required(fields["clothesData"]);
    return outfit ? Instant<SetForceLookNode>(*outfit) : NodeDraft();
}

NodeDraft ReadSetActiveWardrobeButton(YamlMap& fields, const NodeNames&) {
    auto node = std::make_unique<SetActiveWardrobeButtonNode>();
    node->IsActive = fields["isActive"].Flag();
    return {.node = std::move(node), .waits = false};
}

template <NodeDraft (*Make)()>
NodeDraft WithoutFields(YamlMap&, const NodeNames&) {
    return Make();
}

struct NodeType {
    std::string_view name;
    NodeDraft (*read)(YamlMap&, const NodeNames&);
};

constexpr NodeType NodeTypes[] = {
    {"Initial", WithoutFields<Instant<InitialNode>>},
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
    {"ResetForceLook", WithoutFields<Instant<ResetForceLookNode>>},
    {"ResetTempLook", WithoutFields<Instant<ResetTempLookNode>>},
    {"SetActiveWardrobeButton", ReadSetActiveWardrobeButton},
    {"Reward", ReadReward},
    // It passes at once whenever the prompt isn't due.
    {"RateUs", WithoutFields<Instant<RateUsNode>>},
    {"WarningAdultContent", WithoutFields<Waiting<WarningAdultContentNode>>},
};

const NodeType* ReadType(const YamlValue& value) {
    const std::string name = value.RequiredText();
    const NodeType* type = FindFirst(NodeTypes, name, &NodeType::name);
    if (!type && !name.empty()) {
        std::vector<std::string_view> names;
        for (const NodeType& known : NodeTypes) names.push_back(known.name);
        value.FailNotOneOf(names);
    }
    return type;
}

}  // namespace

NodeDraft ReadNode(YamlMap& fields, const NodeNames& names) {
    const NodeType* type = ReadType(fields["type"]);
    NodeDraft draft = type ? type->read(fields, names) : NodeDraft();
    draft.ports.push_back({std::string(BaseNode::OutputPort), fields[BaseNode::OutputPort], draft.usesOutput});
    if (!type) fields.IgnoreOtherKeys();
    return draft;
}

}  // namespace dogear
