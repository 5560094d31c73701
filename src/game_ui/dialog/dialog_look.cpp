#include <iterator>

#include "game_ui/dialog/companion_dialog_view.h"
#include "game_ui/dialog/player_dialog_view.h"
#include "game_ui/text/reading_look.h"
#include "widgets/icons.h"

namespace dogear {

using namespace Theme;
using namespace ReadingLook;

namespace {

constexpr ImageStyle FigureImage{.alignment = Anchor::Bottom};
constexpr float EmotionFadeTime = NormalTime;
constexpr float SpeakerOffset = 13 * Step;  ///< From the screen's middle.
constexpr Color CloudColor = Color::Rgb(0xF1ECFB);

/// The looks below are drawn for a speaker on the right; -1 mirrors them.
float SideOf(Voice voice) {
    return voice == Voice::Player ? -1 : 1;
}

/// Grows with the screen, though more slowly, so that a tall screen also shows more of the backdrop. The speaker
/// stands still in it and comes and goes with her bubble's fade.
Element& AddPortraitFrame(Element& root, float side) {
    return root.AddAt({.anchorMin = Anchor::Bottom,
                       .anchorMax = {0.5f, 0.4f},
                       .pivot = Anchor::Bottom,
                       .anchoredPosition = {side * SpeakerOffset, 0},
                       .sizeDelta = {1260, 840}});
}

/// A layer of the card, behind its text and out of its layout.
template <class Layer = Element, class... Args>
Layer& AddBehindText(Element& card, Args&&... args) {
    auto& layer = card.Add<Layer>(std::forward<Args>(args)...);
    layer.SetLayoutHints({.isIgnored = true});
    layer.SetSiblingIndex(0);
    return layer;
}

Element& AddSpeechBubble(Element& card, float side) {
    auto& bubble = AddBehindText<Panel>(card, PaperPanel);
    constexpr Vec2 TailSize{144, 108};
    constexpr float Overlap = 6;
    bubble
        .AddAt<Image>(Placement::At(Anchor::Top, TailSize, {0, TailSize.y - Overlap}),
                      Sprite{"reading/bubble-tail.png"}, ImageStyle{.tint = Paper})
        .SetScale({side, 1});
    return bubble;
}

void AddPuff(Element& parent, Vec2 anchor, Vec2 centre, Vec2 size) {
    parent.AddAt<Panel>({anchor, anchor, Anchor::Center, centre, size},
                        PanelStyle{.color = CloudColor, .radius = PillRadius});
}

/// Made of discs rather than a picture, so that its lobes stay round around a message of any length.
Element& AddThoughtCloud(Element& card, float side) {
    struct Lobe {
        float x;  ///< Of its centre, from the card's middle.
        float diameter;
        float rise;  ///< How far it stands out beyond the card's edge.
    };
    // Along the top edge, and mirrored along the bottom one. Neighbours overlap by about 40, so that no notch between
    // two of them cuts deep. The end lobes are the smallest and stand out least: they cover the card's rounded corners
    // and stay within its width.
    constexpr Lobe Lobes[] = {{-410, 150, 12}, {-290, 180, 28}, {-145, 190, 22}, {0, 180, 30},
                              {140, 190, 20},  {285, 180, 28},  {410, 150, 10}};
    constexpr Lobe End = Lobes[std::size(Lobes) - 1];
    static_assert(End.x + End.diameter / 2 <= CardWidth / 2 && -Lobes[0].x + Lobes[0].diameter / 2 <= CardWidth / 2,
                  "The end lobes stay within the card's width");

    auto& cloud = AddBehindText<Panel>(card, PanelStyle{.color = CloudColor, .radius = 72, .shadow = SoftShadow});
    for (const auto [x, diameter, rise] : Lobes) {
        AddPuff(cloud, Anchor::Top, {side * x, rise - diameter / 2}, {diameter, diameter});
        AddPuff(cloud, Anchor::Bottom, {-side * x, diameter / 2 - rise}, {diameter, diameter});
    }
    for (const float y : {0.4f, 0.6f}) {
        AddPuff(cloud, {0, y}, {42, 0}, {120, 120});
        AddPuff(cloud, {1, y}, {-42, 0}, {120, 120});
    }
    return cloud;
}

/// The puffs that rise from the cloud towards the thinker.
Animatable& AddThoughtTrail(Element& card, float side) {
    constexpr Vec2 Sunk{0, -3 * Step};
    auto& trail = AddBehindText<Animatable>(card, AnimatablePreset{.needMove = true,
                                                                   .showPositionDuration = SlowTime,
                                                                   .hideLocalPosition = Sunk,
                                                                   .hidePositionDuration = QuickTime,
                                                                   .needFade = true,
                                                                   .showFadeDuration = SlowTime,
                                                                   .hideFadeDuration = QuickTime});
    AddPuff(trail, Anchor::Top, {0, 72}, {60, 54});
    AddPuff(trail, Anchor::Top, {side * 18, 136}, {40, 38});
    AddPuff(trail, Anchor::Top, {side * 46, 182}, {24, 24});
    trail.SetAnchoredPosition(Sunk);
    trail.SetOpacity(0);
    return trail;
}

ChangeSpriteAnimation& AddEmotionBadge(Element& card, float side) {
    const Vec2 corner{0.5f + side / 2, 1};
    auto& ring = card.AddAt<Panel>(Placement::At(corner, {BadgeSize, BadgeSize}, {-side * CornerInset, 4.5f * Step}),
                                   PanelStyle{.color = Paper, .radius = PillRadius});
    ring.SetLayoutHints({.isIgnored = true});
    return ring.AddAt<ChangeSpriteAnimation>(Placement::Fill(Insets::All(6)), ImageStyle{}, EmotionFadeTime);
}

CharacterBubbleEmotionSettings EmotionBadges() {
    return CharacterBubbleEmotionSettings({{EmotionType::Neutral, Icons::EmotionNeutral},
                                           {EmotionType::Smile, Icons::EmotionSmile},
                                           {EmotionType::Sad, Icons::EmotionSad},
                                           {EmotionType::Amazed, Icons::EmotionAmazed},
                                           {EmotionType::Angry, Icons::EmotionAngry},
                                           {EmotionType::Incognito, Icons::EmotionIncognito}});
}

}  // namespace

ViewMotion DialogView::Motion() {
    return {.fadeInDuration = Timing::SpeakerIn, .fadeOutDuration = Timing::SpeakerOut};
}

DialogView::Tree DialogView::Build(Element& root, Voice voice) {
    const float side = SideOf(voice);
    auto& portraitFrame = AddPortraitFrame(root, side);
    auto& contextView = root.Add<ContextView>(voice);
    auto& card = contextView.MessageCard();
    return {.portraitFrame = portraitFrame,
            .contextView = contextView,
            .dialogBubble = AddSpeechBubble(card, side),
            .thoughtBubble = AddThoughtCloud(card, side),
            .dialogMessageTextFont = Serif,
            .thoughtMessageTextFont = SerifItalic,
            .thoughtAnimatable = AddThoughtTrail(card, side),
            .characterEmotionBubbleAnimation = AddEmotionBadge(card, side),
            .characterBubbleEmotionSettings = EmotionBadges()};
}

PlayerDialogView::Tree PlayerDialogView::Build(Element& portraitFrame, Element& column) {
    auto& choicesRoom = column.AddAt(Placement::Top(0));
    return {.playerCharacter = portraitFrame.Add<PlayerCharacter>(),
            .choicesRoom = choicesRoom,
            .interactiveView = choicesRoom.Add<InteractiveView>(),
            .makeRoomTime = NormalTime};
}

CompanionDialogView::Tree CompanionDialogView::Build(Element& portraitFrame) {
    return {.characterImageAnimation = portraitFrame.Add<ChangeSpriteAnimation>(FigureImage, EmotionFadeTime)};
}

PlayerCharacter::Tree PlayerCharacter::Build(Element& root) {
    return {.bodyImage = root.Add<Image>(Sprite{}, FigureImage),
            .emotionAnimation = root.Add<ChangeSpriteAnimation>(FigureImage, EmotionFadeTime),
            .clothesImage = root.Add<Image>(Sprite{}, FigureImage),
            .hairImage = root.Add<Image>(Sprite{}, FigureImage)};
}

}  // namespace dogear
