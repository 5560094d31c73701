/*
 * Builds the element trees of the reward, rating, name and adult content popups. Each popup's
 * Build puts its parts on a card over a dimmed screen, and returns references to those that the
 * view later changes or listens to. The constructors fill `ui` from Build first, so the parts
 * exist before a listener is attached to them.
 */
#include <utility>

#include "content/words.h"
#include "game_ui/popups/enter_name_view.h"
#include "game_ui/popups/rate_us_view.h"
#include "game_ui/popups/reward_view.h"
#include "game_ui/popups/warning_adult_content_view.h"
#include "userdata/game_progress_data.h"
#include "widgets/icons.h"
#include "widgets/styled.h"

namespace dogear {

using namespace Theme;

namespace {

// Also the highest rating, as the container reports a tapped star's index plus 1.
constexpr int StarCount = 5;

Panel& AddCard(Element& root) {
    const auto frame = Styled::AddPopupFrame(root);
    // Oversize, so that it covers the screen while the view is still growing.
    frame.dimmer.Place(Placement::Fill(Insets::All(-4 * Margin)));
    return frame.card;
}

// Gives the card back with the picture, title and text already on it, so that what the caller adds
// comes after them.
Panel& AddIllustratedCard(Element& root, Sprite illustration, std::string title, std::string text) {
    auto& card = AddCard(root);
    Styled::AddPopupIllustration(card, std::move(illustration));
    Styled::AddPopupTitle(card, std::move(title));
    Styled::AddPopupText(card, std::move(text));
    return card;
}

// The result carries the row's root beside its label, which lets RewardView hide a whole amount
// and not just its number.
Styled::PriceRow AddAmount(Element& row, Sprite currency, Color color) {
    return Styled::AddPriceRow(row, std::move(currency), Colored(Sized(ControlText, 68), color));
}

// One of two faces for the same button, with the same word on both. RateUsView shows one at a
// time, so with no stars the button looks disabled but still takes a tap.
Element& AddButtonFace(Button& button, const PanelStyle& style, Color textColor) {
    auto& face = button.Add<Panel>(style);
    face.Add<Label>(Words::Rate, Colored(ControlText, textColor));
    return face;
}

}  // namespace

RewardView::Tree RewardView::Build(Element& root) {
    auto& card = AddIllustratedCard(root, Illustrations::Reward, Words::ALittleSomething, Words::WithOurThanks);
    auto& amounts = card.Add();
    amounts.SetLayout(StackLayout::Row(6 * Step, Insets::Symmetric(0, 2 * Step)));
    const auto diamonds = AddAmount(amounts, Icons::Diamond, Aqua);
    const auto keys = AddAmount(amounts, Icons::Key, Gold);
    // The button is added while the result is being put together, and so after the row of amounts.
    return {.acceptButton = Styled::AddMainButton(card, "acceptButton", Words::Collect).button,
            .diamondsReward = diamonds.root,
            .diamondsRewardLabel = diamonds.label,
            .keysReward = keys.root,
            .keysRewardLabel = keys.label};
}

RateUsStar::Tree RateUsStar::Build(Element& root) {
    root.Place(Placement::At(Anchor::Center, {ButtonHeight, ButtonHeight}));
    auto& button = root.Add<Button>("button");
    // Both icons have the same size and sit in the same button; SetFilled shows one and hides the
    // other.
    return {.button = button,
            .filled = Styled::AddIcon(button, Icons::StarFilled, 108, Gold),
            .notFilled = Styled::AddIcon(button, Icons::Star, 108, Quiet)};
}

RateUsStarsContainer::Tree RateUsStarsContainer::Build(Element& root) {
    root.SetLayout(StackLayout::Row(Step));
    // A vector can't hold references, so the stars are kept as pointers. These don't own the
    // stars, which are elements of the row.
    Tree tree;
    // The index, 0 to 4, is what the star's tap reports until SetIndex changes it.
    for (int index = 0; index < StarCount; ++index) tree.stars.push_back(&root.Add<RateUsStar>(index));
    return tree;
}

RateUsView::Tree RateUsView::Build(Element& root) {
    auto& card = AddIllustratedCard(root, Illustrations::Rating, Words::EnjoyingTheGame, Words::RatingHelps);
    auto& stars = card.Add<RateUsStarsContainer>();
    // The tip's room stays when the tip goes, so that the stars don't jump from under the finger.
    auto& tip = Styled::AddSpacer(card, 4 * Step).Add<Label>(Words::TapAStar, Aligned(CaptionText, Anchor::Top));
    // Made as a bare button and not with AddMainButton, because its look has to change with the
    // stars while it stays pressable.
    auto& rateButton = card.AddAt<Button>(Placement::Bottom(ButtonHeight), "rateButton");
    return {.rateUsStarsContainer = stars,
            .tipLabel = tip,
            .disabledRateLook = AddButtonFace(rateButton, SecondaryButtonPanel, Quiet),
            .enabledRateLook = AddButtonFace(rateButton, MainButtonPanel, Color::White()),
            .exitButton = Styled::AddPopupCloseButton(card, "exitButton"),
            .rateButton = rateButton};
}

EnterNameView::Tree EnterNameView::Build(Element& root) {
    auto& card = AddCard(root);
    card.SetAnchoredPosition({0, 20 * Step});  // Clear of a phone's keyboard.
    Styled::AddIcon(card, Icons::Quill, 10 * Step, Gold);
    Styled::AddPopupTitle(card, Words::WhatIsYourName);
    Styled::AddPopupText(card, Words::EveryoneWillUseIt);

    InputFieldStyle field = TextField;
    // The limit comes from the progress data, so that the field and the saved name agree on the
    // longest name.
    field.characterLimit = GameProgressData::LongestPlayerName;
    Styled::AddSpacer(card, 0);
    auto& inputField = card.Add<InputField>("inputField", field);
    inputField.SetLayoutHints({.height = ButtonHeight});
    auto& roomLeft = card.Add<Label>("", Centered(CaptionText));
    // One line's height is held even while the label is blank, so the card doesn't change size
    // when the count appears.
    roomLeft.SetLayoutHints({.height = CaptionText.size * CaptionText.lineHeight});
    return {.inputField = inputField,
            .roomLeftLabel = roomLeft,
            .roomLeftColor = Quiet,
            .noRoomLeftColor = Rose,
            .confirmButton = Styled::AddMainButton(card, "confirmButton", Words::ThatsMe).button};
}

WarningAdultContentView::Tree WarningAdultContentView::Build(Element& root) {
    auto& card = AddIllustratedCard(root, Illustrations::ContentWarning, Words::BeforeYouBegin, Words::MatureThemes);
    Styled::AddSpacer(card, 0);
    // The apply button is the one part the view gets back, and so the one way on that it knows of.
    return {.applyButton = Styled::AddMainButton(card, "applyButton", Words::IUnderstand).button};
}

}  // namespace dogear
