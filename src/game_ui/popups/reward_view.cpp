/*
 * Writes the two granted amounts with a plus sign and passes the accept tap on.
 */
#include "game_ui/popups/reward_view.h"

#include <fmt/core.h>

#include "game_ui/popups/popup_motion.h"

namespace dogear {

RewardView::RewardView(Element& parent) : BaseGameView(parent, PopupMotion), ui(Build(*this)) {
    Listen(ui.acceptButton.OnClick, [this] { OnAcceptButtonClicked.Raise(); });
}

void RewardView::Setup(int diamonds, int keys) {
    ui.diamondsRewardLabel.SetText(fmt::format("+{}", diamonds));
    ui.keysRewardLabel.SetText(fmt::format("+{}", keys));
    // Set both ways and not just hidden, so that a later Setup can bring back an amount that an
    // earlier one hid.
    ui.diamondsReward.SetActive(diamonds > 0);
    ui.keysReward.SetActive(keys > 0);
}

}  // namespace dogear
