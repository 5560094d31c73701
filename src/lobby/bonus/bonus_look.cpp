/*
 * Builds the elements of the bonus page and of its cells, and returns references to the parts that
 * are filled or switched later. Labels that depend on a bonus start blank, and a cell's button and
 * condition panel lie in the same place. A cell is therefore fit to be seen only after Configure
 * has filled it and hidden one of the two.
 */
#include "content/words.h"
#include "lobby/bonus/bonus_list_view.h"
#include "lobby/lobby_look.h"
#include "widgets/icons.h"
#include "widgets/timer_label.h"

namespace dogear {

using namespace Theme;

BonusListView::Tree BonusListView::Build(Element& root) {
    auto& column = LobbyLook::AddPage(root, Words::Bonuses, Words::BonusesSubtitle);
    auto& warning = column.Add();
    warning.SetLayout(StackLayout::Row(Step, {}, Anchor::Left));
    Styled::AddIcon(warning, Icons::Warning, 42, Gold);

    const auto addCell = [&column](BonusItem bonus, const Sprite& picture) -> BonusTableCell& {
        return column.Add<BonusTableCell>(bonus, picture);
    };
    // The initializers run from top to bottom and each addCell appends to the column, so the order
    // of Tree's members is also the order of the cells on the page.
    const Tree tree{.contentLayoutGroup = column,
                    .warningSection = warning,
                    .warningLabel = warning.Add<Label>("", Colored(CaptionText, Gold)),
                    .dailyAdsCell = addCell(BonusItem::DailyAds, Illustrations::BonusVideo),
                    .dailyCheckinCell = addCell(BonusItem::DailyCheckIn, Illustrations::BonusCheckIn),
                    .completeChapterCell = addCell(BonusItem::CompleteChapter, Illustrations::BonusChapters),
                    .purchaseOutfitCell = addCell(BonusItem::PurchaseOutfit, Illustrations::BonusOutfits)};
    // Has to follow the cells, or the space would not end up below the last one.
    Styled::AddSpacer(column, 2 * Step);
    return tree;
}

BonusTableCell::Tree BonusTableCell::Build(Panel& root, Sprite picture) {
    constexpr float PictureSize = 18 * Step;
    // In steps, the picture begins at 3 and ends at 21, and the text begins at 24, which leaves a
    // gap of 3.
    constexpr float TextLeft = PictureSize + 6 * Step;
    // Shared by the button and the condition panel, as ShowReady swaps one for the other.
    constexpr Placement ActionPlace = Placement::At(Anchor::Right, {24 * Step, TouchSize}, {-3 * Step, 0});

    root.SetStyle(CardPanel);
    // 18 steps of picture and 6 more make a card 24 steps high, with 3 above and 3 below the
    // picture.
    root.SetLayoutHints({.height = PictureSize + 6 * Step});
    root.AddAt<Image>(Placement::At(Anchor::Left, {PictureSize, PictureSize}, {3 * Step, 0}), std::move(picture));
    auto& title = root.AddAt<Label>(Placement::At(Anchor::TopLeft, {30 * Step, 10 * Step}, {TextLeft, -4 * Step}), "",
                                    Aligned(Shrinking(Sized(ControlText, 44)), Anchor::TopLeft));
    const auto reward = Styled::AddPriceRow(root, {});
    reward.root.Place(Placement::At(Anchor::BottomLeft, {}, {TextLeft, 4 * Step}));

    const auto collect = Styled::AddMainButton(root, "collectButton", {});
    collect.button.Place(ActionPlace);
    collect.label.SetStyle(Sized(collect.label.Style(), 38));

    const TextStyle conditionText = Colored(Sized(ControlText, 38), Quiet);
    auto& condition = root.AddAt<Panel>(ActionPlace, PanelStyle{.color = Ink.WithAlpha(0.6f), .radius = PillRadius});
    // The label and the countdown share the panel without clashing: a timed bonus has an empty
    // condition title, and for any other Configure turns the countdown off.
    auto& conditionLabel = condition.Add<Label>("", conditionText);
    auto& countdown = condition.Add();
    countdown.SetLayout(StackLayout::Row(Step));
    Styled::AddIcon(countdown, Icons::Clock, 42, Quiet);
    // The timer label is added only while this list is evaluated, after the clock icon, and so it
    // follows the icon in the row.
    return {.titleLabel = title,
            .currencyImage = reward.icon,
            .valueLabel = reward.label,
            .collectButton = collect.button,
            .collectLabel = collect.label,
            .conditionImage = condition,
            .conditionLabel = conditionLabel,
            .countdown = countdown,
            .timerLabel = countdown.Add<TimerLabel>(conditionText),
            .hardCurrencyIcon = Icons::Diamond,
            .keyCurrencyIcon = Icons::Key};
}

}  // namespace dogear
