/*
 * Wires a popup's buttons to OnAccept and OnCancel, and adds the countdown to the variant that has
 * nothing to accept.
 */
#include "lobby/popups/dialog_popup_view.h"

namespace dogear {

// The builder comes as a function pointer, because a virtual call from a base constructor would
// not reach the derived class.
DialogPopupView::DialogPopupView(Element& parent, Tree (*build)(Element& root)) : Element(parent), ui(build(*this)) {
    ConfigureActions();
}

void DialogPopupView::ConfigureActions() {
    Listen(ui.backgroundButton.OnClick, [this] { Cancel(); });
    Listen(ui.closeButton.OnClick, [this] { Cancel(); });
    if (ui.acceptButton) Listen(ui.acceptButton->OnClick, [this] { Accept(); });
}

void DialogPopupView::SetAcceptTitle(std::string text) {
    if (ui.acceptButtonTitleLabel) ui.acceptButtonTitleLabel->SetText(std::move(text));
}

void DialogPopupView::Accept() const {
    if (OnAccept) OnAccept();
}

void DialogPopupView::Cancel() const {
    if (OnCancel) OnCancel();
}

UnlockChapterPopupView::UnlockChapterPopupView(Element& parent, FreeKeyService& freeKeyService)
    : DialogPopupView(parent, Build),
      walletMenuCountdownPopup(
          ui.card.Add<WalletMenuCountdownPopup>(freeKeyService, WalletMenuCountdownPopup::Form::Sentence)) {
    // The base has already built the whole card, so the countdown is moved up to follow the
    // description.
    walletMenuCountdownPopup.SetSiblingIndex(ui.descriptionLabel.SiblingIndex() + 1);
}

}  // namespace dogear
