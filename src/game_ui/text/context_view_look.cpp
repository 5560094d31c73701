#include "game_ui/text/context_view.h"
#include "game_ui/text/reading_look.h"
#include "widgets/styled.h"

namespace dogear {

using namespace Theme;
using namespace ReadingLook;

namespace {

constexpr float PlateHeight = 6 * Step;

constexpr PanelStyle NarrationPanel{
    .color = Ink.WithAlpha(0.9f), .radius = Radius, .borderColor = Paper.WithAlpha(0.16f), .borderWidth = 2};

/// How high the card's bottom edge stands: its text keeps a step clear of the tap hint, which stands on the screen's
/// bottom clearance, and only its bottom padding reaches down behind the hint.
float ClearOfTapHint(const Insets& safeArea) {
    return Styled::BottomClearance(safeArea) + HintHeight + Step - BubblePadding.bottom;
}

/// The speaker's waist, above the screen's bottom edge. Her frame grows with the screen, and so does this.
float SpeakerWaist(const Element& root) {
    constexpr float ShareOfScreen = 0.3f;
    constexpr float AboveThatShare = 10 * Step;
    return ShareOfScreen * root.Size().y + AboveThatShare;
}

/// A short message's card still reaches up to the speaker's waist, and stops there, clear of her face.
Element& AddColumn(Element& root) {
    auto& safeArea = root.Add<SafeAreaFitter>();
    auto& column = root.Add();
    column.SetLayout(StackLayout::Column());
    FollowSafeArea(column, safeArea, [&root, &column](const Insets& safe) {
        const float floor = ClearOfTapHint(safe);
        root.SetLayout(StackLayout::Column(0, {Margin, Margin, 0, floor}, Anchor::Bottom));
        column.SetLayoutHints({.minHeight = SpeakerWaist(root) - floor});
    });
    return column;
}

MessagePanelStyle MessageStyle(float width, const Values& values) {
    return {.text = StoryText,
            .startSizeDelta = {width, LineHeight},
            .showDuration = Timing::MessageGrow,
            .hideDuration = Timing::MessageShrink,
            .charactersInSeconds = values.charactersPerSecond};
}

/// Astride the card's top edge, and away from the speaker, whose side has the badge. A long name stops short of that.
Panel& AddPlate(Element& card, Voice voice) {
    const bool isPlayer = voice == Voice::Player;
    Insets margin{.left = CornerInset, .right = CornerInset, .top = -(PlateHeight + Step) / 2};
    if (voice != Voice::Narrator) (isPlayer ? margin.left : margin.right) += BadgeSize + Step;
    auto& rail = card.AddAt(Placement::Top(PlateHeight, margin));
    rail.SetLayout(StackLayout::Row(0, {}, isPlayer ? Anchor::Right : Anchor::Left));
    rail.SetLayoutHints({.isIgnored = true});

    PanelStyle style{.color = isPlayer ? Coral : Raised, .radius = PillRadius};
    if (voice == Voice::Narrator) {
        style = {.color = Card, .radius = PillRadius, .borderColor = Gold.WithAlpha(0.55f), .borderWidth = 2};
    }
    auto& plate = rail.Add<Panel>(style);
    plate.SetLayout(StackLayout::Row(0, Insets::Symmetric(3 * Step, 0)));
    plate.SetLayoutHints({.height = PlateHeight});
    return plate;
}

Label& AddHeader(Element& plate, Voice voice) {
    const TextStyle text = voice == Voice::Narrator ? Colored(Sized(ControlText, 34), Gold)
                                                    : Colored(Sized(ControlText, 38), Color::White());
    auto& label = plate.Add<Label>("", Shrinking(text));
    label.SetLayoutHints({.height = PlateHeight - Step});
    return label;
}

}  // namespace

ViewMotion ContextView::Motion(Voice voice) {
    // Narration has no speaker to wait for, and takes that time for itself.
    const bool isAlone = voice == Voice::Narrator;
    const float in = Timing::BubbleIn + (isAlone ? Timing::SpeakerIn : 0);
    const float out = Timing::BubbleOut + (isAlone ? Timing::SpeakerOut : 0);
    return {.fadeInDuration = in,
            .fadeOutDuration = out,
            .startPosition = {0, -2 * Step},
            .moveInDuration = in,
            .moveOutDuration = out};
}

ContextView::Tree ContextView::Build(Element& root, Voice voice) {
    const bool isNarration = voice == Voice::Narrator;
    auto& column = AddColumn(root);
    auto& card = column.Add<Panel>(isNarration ? NarrationPanel : PanelStyle{});
    card.SetLayout(StackLayout{.padding = BubblePadding, .alignment = Anchor::Top});

    auto& messagePanel = card.Add<ContextMessagePanel>(MessageStyle(CardWidth - 2 * Margin, ValuesAbove(root)));
    auto& plate = AddPlate(card, voice);
    return {.column = column,
            .card = card,
            .headerPlate = plate,
            .headerLabel = AddHeader(plate, voice),
            .contextMessagePanel = messagePanel,
            .messageTextSettingsArray = {{ContextType::Default, Serif, isNarration ? Paper : Ink},
                                         {ContextType::Bold, SerifBold, isNarration ? Gold : Ink}}};
}

}  // namespace dogear
