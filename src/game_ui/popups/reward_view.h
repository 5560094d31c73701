#pragma once

#include "game_ui/base/base_game_view.h"
#include "platform/ui/controls.h"
#include "platform/ui/label.h"

namespace dogear {

/// Offers the diamonds and keys that the story grants.
class RewardView final : public BaseGameView {
public:
    explicit RewardView(Element& parent);

    /// Only an amount above 0 is shown.
    void Setup(int diamonds, int keys);

    Event<> OnAcceptButtonClicked;

private:
    struct Tree {
        Button& acceptButton;
        Element& diamondsReward;
        Label& diamondsRewardLabel;
        Element& keysReward;
        Label& keysRewardLabel;
    };
    static Tree Build(Element& root);

    Tree ui;
};

}  // namespace dogear
