/*
 * Reads the nodes that put something before the reader: narration, lines of dialogue, choices, the
 * question for a name and full-screen images. Dialogue goes through ReadLine, to which
 * ReadPlayerLine passes the player as the speaker, while ReadChoiceLine makes the wordless line
 * that stands over a choice. On the way, the helpers check that the speaker has a picture for the
 * emotion and that a name placeholder stands where it will be filled in. Those checks only warn; a
 * choice without answers fails.
 */
#include <fmt/format.h>

#include <algorithm>

#include "content/graph/view_nodes.h"
#include "content/loading/node_reader.h"

// How the nodes of view_nodes.h are read.

namespace dogear {
namespace {

constexpr std::string_view OnlyLinesSayTheName =
    "only a Dialog or PlayerDialog with 'needUseCustomName: true' puts a name in its place";

// The player is recognized by address. Other speakers need the picture themselves, but the player
// may wear the face of each race in the story, so all of them need one. The search stops at the
// first gap: if the second and third of three races lack the emotion, only the second is named.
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

/// Only a line that asks for it gets a name in place of the placeholder; elsewhere the reader sees it as written.
void CheckForAPlaceholderLeftAsWritten(const YamlValue& message, const std::string& text, std::string_view instead) {
    if (text.find(DialogNode::CustomNamePlaceholder) == std::string::npos) return;
    message.Warn(
        fmt::format("the reader sees '{}' as it is written here; {}", DialogNode::CustomNamePlaceholder, instead));
}

/// `None` is how a saved game writes "no emotion yet": a writer has no picture to give for it.
EmotionType ReadEmotion(const YamlValue& value) {
    const EmotionType emotion = value.Enumerator(EmotionType::Neutral, {EmotionType::None});
    // `None` is still returned after the warning. CheckEmotion then keeps quiet about it, so the
    // writer hears of it once.
    if (emotion == EmotionType::None) {
        value.Warn(fmt::format("'None' is no emotion that a line can show; it can be {}",
                               fmt::join(YamlValue::NamesOf({EmotionType::None}), ", ")));
    }
    return emotion;
}

// `speaker` may be null. The line is then still read in full, so that mistakes in its other fields
// come to light in the same run; only the check of the emotion is skipped.
DialogNode::Fields ReadLine(YamlMap& fields, CharacterData* speaker, const StoryNames& story) {
    // Each key is asked for once and kept, as the checks below need its place again. YamlMap gives
    // up an entry when it hands it out, so asking a second time would yield an absent value.
    const YamlValue emotion = fields["emotion"];
    const YamlValue message = fields["message"];
    const YamlValue customName = fields["customNameData"];
    DialogNode::Fields line{
        .characterData = speaker,
        .emotion = ReadEmotion(emotion),
        .message = message.ShownText(),
        .needUseCustomName = fields["needUseCustomName"].Flag(),
        .customNameData = story.characters.Optional(customName),
    };
    if (speaker) CheckEmotion(emotion, line.emotion, *speaker, story);
    // Even an absent key can carry a warning: YamlMap gives it the line of the map around it.
    if (line.needUseCustomName && !customName.IsGiven()) {
        customName.Warn("'customNameData' is missing; 'needUseCustomName' needs it");
    }
    if (!line.needUseCustomName) {
        CheckForAPlaceholderLeftAsWritten(message, line.message,
                                          "'needUseCustomName: true' and 'customNameData' put a name in its place");
    }
    return line;
}

DialogNode::Fields ReadPlayerLine(YamlMap& fields, const StoryNames& story) {
    NoEffect(fields, "characterData", PlayerDialogNode::TypeName,
             "the player character always speaks it, and a Dialog gives a line to another character");
    return ReadLine(fields, story.player, story);
}

/// The player's bubble over a choice: it has her face, but no words of its own.
DialogNode::Fields ReadChoiceLine(YamlMap& fields, const StoryNames& story) {
    constexpr std::string_view Type = InteractiveNode::TypeName;
    NoEffect(fields, "characterData", Type, "the player character always answers");
    NoEffect(fields, "message", Type, "her bubble reads '...'; a PlayerDialog before it can ask the question");
    for (const std::string_view key : {"needUseCustomName", "customNameData"}) {
        NoEffect(fields, key, Type, "a Dialog or PlayerDialog before it can say the name");
    }
    const YamlValue emotion = fields["emotion"];
    // The message and the name fields keep their defaults, so the keys for them, if written,
    // change nothing in the node.
    DialogNode::Fields line{.characterData = story.player, .emotion = ReadEmotion(emotion)};
    if (story.player) CheckEmotion(emotion, line.emotion, *story.player, story);
    return line;
}

}  // namespace

NodeDraft ContextNode::Read(YamlMap& fields, const NodeNames& names) {
    const YamlValue message = fields["message"];
    ContextNode::Fields line{
        .narratorData = names.story.narrators.Optional(fields["narratorData"]),
        .contextType = fields["contextType"].Enumerator(ContextType::Default),
        .message = message.ShownText(),
    };
    CheckForAPlaceholderLeftAsWritten(message, line.message, OnlyLinesSayTheName);
    return NodeDraft::Of<ContextNode>(std::move(line));
}

NodeDraft DialogNode::Read(YamlMap& fields, const NodeNames& names) {
    // Unlike a background that can't be found, a speaker that can't be found doesn't empty the
    // draft: the node is made with a null `characterData`.
    return NodeDraft::Of<DialogNode>(
        ReadLine(fields, names.story.characters.Required(fields["characterData"]), names.story));
}

NodeDraft PlayerDialogNode::Read(YamlMap& fields, const NodeNames& names) {
    return NodeDraft::Of<PlayerDialogNode>(ReadPlayerLine(fields, names.story), fields["isThought"].Flag());
}

NodeDraft InteractiveNode::Read(YamlMap& fields, const NodeNames& names) {
    NoEffect(fields, BaseNode::OutputPort, TypeName, "each answer has an 'output' of its own");
    // Put together by hand and not with NodeDraft::Of, because this node goes on through one port
    // for each answer and not through an 'output' of its own.
    NodeDraft draft{.usesOutput = false};
    const YamlValue list = fields["interactiveChoices"];
    auto answers = list.List([&ports = draft.ports](const YamlValue& item) {
        YamlMap answer(item);
        // The size before the push is the index of the answer, so the first gets AnswerPort(0) and
        // the second AnswerPort(1). Ports and answers have to stay in the same order.
        ports.push_back({AnswerPort(static_cast<int>(ports.size())), answer["output"]});
        const YamlValue message = answer["message"];
        InteractiveData read{message.ShownText(), answer["premiumCost"].Count(), answer["analyticsId"].Text()};
        CheckForAPlaceholderLeftAsWritten(message, read.Message(), OnlyLinesSayTheName);
        return read;
    });
    if (answers.empty()) list.Fail("the choice has no answers");
    // `none_of` is true for an empty list, so without the first test a choice with no answers
    // would also be told that all of them cost diamonds.
    if (!answers.empty() &&
        std::ranges::none_of(answers, [](const InteractiveData& a) { return a.PremiumCost() == 0; })) {
        fields.Whole().Warn(
            "every answer of the choice costs diamonds, so a reader who is short of them can't go on; give it a free "
            "one");
    }
    // Only a warning: the answers beyond the last row are kept in the node, with their ports.
    if (answers.size() > IInteractiveView::NumberOfRows) {
        list.Warn(fmt::format("the choice has {} answers, but the list has only {} rows", answers.size(),
                              IInteractiveView::NumberOfRows));
    }
    // The answers are moved away here, so the checks on them have to come before.
    draft.node = std::make_unique<InteractiveNode>(ReadChoiceLine(fields, names.story), fields["isThought"].Flag(),
                                                   std::move(answers));
    return draft;
}

NodeDraft EnterNameNode::Read(YamlMap& fields, const NodeNames&) {
    return NodeDraft::Of<EnterNameNode>(fields["defaultName"].ShownText());
}

NodeDraft ShowFullScreenImageNode::Read(YamlMap& fields, const NodeNames&) {
    // A picture or color that can't be used doesn't hold the node back, since both calls return a
    // value in any case.
    return NodeDraft::Of<ShowFullScreenImageNode>(fields["sprite"].Picture(), fields["bgColor"].GetColor());
}

}  // namespace dogear
