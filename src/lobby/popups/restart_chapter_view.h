/*
 * Declares a popup with two ways to restart and one to cancel, each reported through a callback
 * that may be left empty. While the view is enabled, its countdown follows the free key.
 */
#pragma once

#include <functional>

#include "lobby/popups/wallet_menu_countdown_popup.h"
#include "platform/ui/controls.h"
#include "platform/ui/label.h"

namespace dogear {

class UserDataService;

/// Offers to restart one chapter for a key, or the whole story for nothing.
class RestartChapterView final : public Element {
public:
    static constexpr int RestartChapterPrice = 1;

    RestartChapterView(Element& parent, UserDataService& userDataService, FreeKeyService& freeKeyService);

    /// Counted from 1.
    void SetChapterNumber(int number);

    // Receives RestartChapterPrice. Taking the keys is left to the owner.
    std::function<void(int price)> OnRestartChapter;
    std::function<void()> OnRestartStory;
    std::function<void()> OnCancel;

private:
    // Build names these fields in its initialiser, which C++ accepts only in the order of
    // declaration, and it adds some elements there. Reordering the fields therefore means
    // reordering those additions.
    struct Tree {
        Button& backgroundButton;
        Label& titleLabel;
        Label& descriptionChapterLabel;
        Label& descriptionStoryLabel;
        Button& closeButton;
        Button& restartChapterButton;
        Label& restartChapterButtonTitleLabel;
        Label& restartChapterPriceLabel;
        Button& restartStoryButton;
        Label& restartStoryButtonTitleLabel;
        WalletMenuCountdownPopup& walletMenuCountdownPopup;
    };
    static Tree Build(Element& root, FreeKeyService& freeKeyService);

    // Subscribe drops earlier subscriptions and reads the due time afresh, so showing the view
    // again is harmless.
    void OnEnable() override { ui.walletMenuCountdownPopup.Subscribe(); }
    void OnDisable() override { ui.walletMenuCountdownPopup.Unsubscribe(); }

    void RestartChapter();
    void RestartStory() const;
    void Cancel() const;

    Tree ui;
    UserDataService& userDataService;
};

}  // namespace dogear
