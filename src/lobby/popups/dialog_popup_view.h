#pragma once

#include <functional>
#include <string>

#include "lobby/popups/wallet_menu_countdown_popup.h"
#include "platform/ui/controls.h"
#include "platform/ui/label.h"

namespace dogear {

/// A question to accept or to close. A tap beside the card closes it too.
class DialogPopupView : public Element {
public:
    explicit DialogPopupView(Element& parent) : DialogPopupView(parent, Build) {}

    void SetTitle(std::string text) { ui.titleLabel.SetText(std::move(text)); }
    void SetDescription(std::string text) { ui.descriptionLabel.SetText(std::move(text)); }
    void SetAcceptTitle(std::string text);

    std::function<void()> OnAccept;
    std::function<void()> OnCancel;

protected:
    struct Tree {
        Button& backgroundButton;
        Element& card;
        Label& titleLabel;
        Label& descriptionLabel;
        Button& closeButton;
        Button* acceptButton = nullptr;
        Label* acceptButtonTitleLabel = nullptr;
    };

    DialogPopupView(Element& parent, Tree (*build)(Element& root));

    Tree ui;

private:
    static Tree Build(Element& root);

    /// A tap beside the card or on its close button cancels; the accept button, where there is one, accepts.
    void ConfigureActions();
    void Accept() const;
    void Cancel() const;
};

/// Says that the keys have run out, and counts down to the free one. There is nothing to accept.
class UnlockChapterPopupView final : public DialogPopupView {
public:
    UnlockChapterPopupView(Element& parent, FreeKeyService& freeKeyService);

private:
    static Tree Build(Element& root);

    void OnEnable() override { walletMenuCountdownPopup.Subscribe(); }
    void OnDisable() override { walletMenuCountdownPopup.Unsubscribe(); }

    WalletMenuCountdownPopup& walletMenuCountdownPopup;
};

}  // namespace dogear
