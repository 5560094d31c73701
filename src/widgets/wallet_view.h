#pragma once

#include "platform/ui/label.h"

namespace dogear {

class UserDataService;

/// The player's balances, each in a dark pill, kept up to date while the view is enabled. It takes the size that
/// they need, so place it with `Placement::At(corner, {}, offset)`.
class WalletView final : public Element {
public:
    enum class Balances { Both, Keys, Diamonds };

    WalletView(Element& parent, UserDataService& userDataService, Balances balances = Balances::Both);

private:
    struct Tree {
        Label* keysLabel;
        Label* diamondsLabel;
    };
    static Tree Build(Element& root, Balances balances);

    void OnEnable() override;
    void OnDisable() override { subscriptions.Reset(); }
    void UpdateLabels();

    Tree ui;
    UserDataService& userDataService;
    Subscriptions subscriptions;
};

}  // namespace dogear
