/*
 * Builds the element trees of the lobby's popups and of the key countdown, and leaves the
 * behaviour to their classes. The four popup builders start from AddMessage, which makes the parts
 * they share, and then add their own buttons to the card. Each builder returns references to the
 * elements that its class needs later, to set texts or to listen to.
 */
#include <string>

#include "content/words.h"
#include "lobby/lobby_look.h"
#include "lobby/popups/alert_view.h"
#include "lobby/popups/dialog_popup_view.h"
#include "lobby/popups/restart_chapter_view.h"
#include "widgets/icons.h"
#include "widgets/timer_label.h"

namespace dogear {

using namespace Theme;

namespace {

/// What every popup of the lobby has above its buttons.
struct Message {
    Button& backgroundButton;
    Element& card;
    Image& illustration;
    Label& titleLabel;
    Label& descriptionLabel;
};

// Every caller here leaves the title and description empty; they are filled in later through the
// returned labels.
Message AddMessage(Element& root, Sprite illustration, std::string title = {}, std::string description = {}) {
    const auto [dimmer, card] = Styled::AddPopupFrame(root);
    auto& backgroundButton = dimmer.Add<Button>("backgroundButton");
    backgroundButton.SetShowsPress(false);
    // Each popup takes a tap beside its card for a step back.
    backgroundButton.SetKeys({Key::Escape});
    // Initialisers in braces run from left to right, so the picture, the title and the text join
    // the card in this order. As arguments of an ordinary function call their order would be
    // unspecified.
    const Message message{backgroundButton, card, Styled::AddPopupIllustration(card, std::move(illustration)),
                          Styled::AddPopupTitle(card, std::move(title)),
                          Styled::AddPopupText(card, std::move(description))};
    Styled::AddSpacer(card, 0);
    return message;
}

}  // namespace

AlertView::Tree AlertView::Build(Element& root) {
    const auto message = AddMessage(root, {});
    return {.backgroundButton = message.backgroundButton,
            .illustration = message.illustration,
            .titleLabel = message.titleLabel,
            .descriptionLabel = message.descriptionLabel,
            .actionButton = Styled::AddMainButton(message.card, "actionButton", Words::OK).button};
}

DialogPopupView::Tree DialogPopupView::Build(Element& root) {
    const auto message = AddMessage(root, Illustrations::TurnBack);
    // Added before the close button, which joins the card in the return statement. The fields of
    // `accept` are references, so the pointers taken from them stay good after this local is gone.
    const auto accept = Styled::AddMainButton(message.card, "acceptButton", {});
    return {.backgroundButton = message.backgroundButton,
            .card = message.card,
            .titleLabel = message.titleLabel,
            .descriptionLabel = message.descriptionLabel,
            .closeButton = Styled::AddPopupCloseButton(message.card, "closeButton"),
            .acceptButton = &accept.button,
            .acceptButtonTitleLabel = &accept.label};
}

DialogPopupView::Tree UnlockChapterPopupView::Build(Element& root) {
    const auto message = AddMessage(root, Illustrations::OutOfKeys);
    // A size down, since this title is set in capitals.
    message.titleLabel.SetStyle(Centered(HeadingText));
    // The accept button and its label keep their null defaults, and ConfigureActions and
    // SetAcceptTitle pass over them. The card's main button closes the popup instead.
    return {.backgroundButton = message.backgroundButton,
            .card = message.card,
            .titleLabel = message.titleLabel,
            .descriptionLabel = message.descriptionLabel,
            .closeButton = Styled::AddMainButton(message.card, "closeButton", Words::Close).button};
}

RestartChapterView::Tree RestartChapterView::Build(Element& root, FreeKeyService& freeKeyService) {
    const auto message = AddMessage(root, Illustrations::TurnBack);
    auto& card = message.card;
    // Added ahead of the buttons, so it needs no moving afterwards, unlike the countdown in
    // UnlockChapterPopupView.
    auto& countdown = card.Add<WalletMenuCountdownPopup>(freeKeyService, WalletMenuCountdownPopup::Form::Sentence);
    // The title stays empty until SetChapterNumber is called.
    const auto chapter = Styled::AddPremiumButton(card, "restartChapterButton", {});
    auto& price = LobbyLook::AddKeyPrice(chapter.button);
    const auto story = Styled::AddSecondaryButton(card, "restartStoryButton", {});
    // These initialisers run in the order written, so the caption about the story joins the card
    // after both restart buttons, and the close button after the caption.
    return {.backgroundButton = message.backgroundButton,
            .titleLabel = message.titleLabel,
            .descriptionChapterLabel = message.descriptionLabel,
            .descriptionStoryLabel = card.Add<Label>("", Centered(CaptionText)),
            .closeButton = Styled::AddPopupCloseButton(card, "closeButton"),
            .restartChapterButton = chapter.button,
            .restartChapterButtonTitleLabel = chapter.label,
            .restartChapterPriceLabel = price,
            .restartStoryButton = story.button,
            .restartStoryButtonTitleLabel = story.label,
            .walletMenuCountdownPopup = countdown};
}

// The compact form is a panel with a clock and text of size 34. The sentence has no panel style,
// but a key icon and a label before the time, at size 42.
WalletMenuCountdownPopup::Tree WalletMenuCountdownPopup::Build(Panel& root, Form form) {
    const bool isCompact = form == Form::Compact;
    const TextStyle text = Sized(ControlText, isCompact ? 34 : 42);
    root.SetLayout(StackLayout::Row(Step, Insets::Symmetric(2 * Step, 0)));
    root.SetLayoutHints({.height = 7 * Step});
    if (isCompact) {
        root.SetStyle(BalancePanel);
        Styled::AddIcon(root, Icons::Clock, 42, Gold);
    } else {
        Styled::AddIcon(root, Icons::Key);
        root.Add<Label>(Words::FreeKeyIn, text);
    }
    // Takes the size chosen above for the form and changes only the colour, so the time matches
    // the label beside it.
    return {.timerLabel = root.Add<TimerLabel>(Colored(text, Gold))};
}

}  // namespace dogear
