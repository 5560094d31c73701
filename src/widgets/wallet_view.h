#pragma once

#include "platform/ui/label.h"

namespace dogear {

class UserDataService;

/// The player's balances, each in a dark pill, kept up to date while the view is enabled. A balance that changes on
/// screen counts to its new value with a brief glow. It takes the size that they need, so place it with
/// `Placement::At(corner, {}, offset)`.
class WalletView final : public Element {
public:
    enum class Balances { Both, Keys, Diamonds };

    /// How long a changed balance takes to count to its new value.
    static constexpr float CountTime = 0.5f;

    WalletView(Element& parent, UserDataService& userDataService, Balances balances = Balances::Both);

private:
    /// One pill, and the number that it shows now.
    struct Balance {
        Element* pill = nullptr;
        Label* label = nullptr;
        Color glow;
        Color rest;
        double shown = 0;
        TweenHandle count;
        TweenHandle look;
    };

    struct Tree {
        Balance keysLabel;
        Balance diamondsLabel;
    };
    static Tree Build(Element& root, Balances balances);

    void OnEnable() override;
    void OnDisable() override { subscriptions.Reset(); }
    /// At once, with no motion left over.
    static void Show(Balance& balance, int value);
    void CountTo(Balance& balance, int value);

    Tree ui;
    UserDataService& userDataService;
    Subscriptions subscriptions;
};

}  // namespace dogear
