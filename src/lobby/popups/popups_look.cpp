#include <string>

#include "lobby/lobby_look.h"
#include "lobby/popups/alert_view.h"
#include "lobby/popups/dialog_popup_view.h"
#include "lobby/popups/restart_chapter_view.h"
#include "widgets/icons.h"
#include "widgets/timer_label.h"

namespace dogear {

using namespace Styled;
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

Message AddMessage(Element& root, Sprite illustration, std::string title = {}, std::string description = {}) {
    const auto [dimmer, card] = AddPopupFrame(root);
    auto& backgroundButton = dimmer.Add<Button>("backgroundButton");
    backgroundButton.SetShowsPress(false);
    const Message message{backgroundButton, card, AddPopupIllustration(card, std::move(illustration)),
                          AddPopupTitle(card, std::move(title)), AddPopupText(card, std::move(description))};
    AddSpacer(card, 0);
    return message;
}

}  // namespace

AlertView::Tree AlertView::Build(Element& root) {
    const auto message = AddMessage(root, {});
    return {message.backgroundButton, message.illustration, message.titleLabel, message.descriptionLabel,
            AddMainButton(message.card, "actionButton", "OK").button};
}

DialogPopupView::Tree DialogPopupView::Build(Element& root) {
    const auto [backgroundButton, card, illustration, title, description] = AddMessage(root, Illustrations::TurnBack);
    const auto accept = AddMainButton(card, "acceptButton", {});
    auto& closeButton = AddPopupCloseButton(card, "closeButton");
    return {backgroundButton, card, title, description, closeButton, &accept.button, &accept.label};
}

DialogPopupView::Tree UnlockChapterPopupView::Build(Element& root) {
    const auto message = AddMessage(root, Illustrations::OutOfKeys);
    message.titleLabel.SetStyle(Centered(HeadingText));
    return {message.backgroundButton, message.card, message.titleLabel, message.descriptionLabel,
            AddMainButton(message.card, "closeButton", "Close").button};
}

RestartChapterView::Tree RestartChapterView::Build(Element& root, FreeKeyService& freeKeyService) {
    const auto message = AddMessage(root, Illustrations::TurnBack, "Restart",
                                    "Please choose what you want to restart. Your current progress will be reset.");
    auto& card = message.card;
    auto& countdown = card.Add<WalletMenuCountdownPopup>(freeKeyService, WalletMenuCountdownPopup::Form::Sentence);
    const auto chapter = AddPremiumButton(card, "restartChapterButton", {});
    LobbyLook::AddKeyPrice(chapter.button).SetText(std::to_string(RestartChapterPrice));
    const auto story = AddSecondaryButton(card, "restartStoryButton", "Restart Book");
    card.Add<Label>("All purchases are saved.", Centered(CaptionText));
    auto& closeButton = AddPopupCloseButton(card, "closeButton");
    return {message.backgroundButton, closeButton, chapter.button, chapter.label, story.button, countdown};
}

WalletMenuCountdownPopup::Tree WalletMenuCountdownPopup::Build(Panel& root, Form form) {
    const bool isCompact = form == Form::Compact;
    const TextStyle text = Sized(ControlText, isCompact ? 34 : 42);
    root.SetLayout(StackLayout::Row(Step, Insets::Symmetric(2 * Step, 0)));
    root.SetLayoutHints({.height = 7 * Step});
    if (isCompact) {
        root.SetStyle(GlassPanel);
        AddIcon(root, Icons::Clock, 42, Gold);
    } else {
        AddIcon(root, Icons::Key);
        root.Add<Label>("Free key in", text);
    }
    return {root.Add<TimerLabel>(Colored(text, Gold))};
}

}  // namespace dogear
