/*
 * Fills one answer row and reports a click together with the answer it was last given. The price
 * of that stored answer decides which of two buttons is shown, enabled or disabled, so a click
 * counts on an earlier `Setup`.
 */
#include "game_ui/choices/interactive_view_cell.h"

#include <string>

#include "platform/ui/ui_utility.h"

namespace dogear {

InteractiveViewCell::InteractiveViewCell(Element& parent) : Element(parent), ui(Build(*this)) {
    // One handler serves both buttons, since `Setup` leaves just one of them active.
    for (Button* button : {&ui.premiumButton, &ui.notPremiumButton}) Listen(button->OnClick, [this] { ButtonClick(); });
    SetIsActive(false);
}

void InteractiveViewCell::Setup(const InteractiveData& data) {
    interactiveData = &data;
    ui.premiumButton.SetActive(IsPremium());
    ui.notPremiumButton.SetActive(!IsPremium());
    if (IsPremium()) {
        ui.premiumCostLabel.SetText(std::to_string(data.PremiumCost()));
        ui.premiumMessageLabel.SetText(data.Message());
    } else {
        ui.notPremiumMessageLabel.SetText(data.Message());
    }
}

void InteractiveViewCell::SetIsActive(bool isActive) {
    SetActive(isActive);
    UIUtility::SetActivePanelGroup(*this, isActive);
}

void InteractiveViewCell::SetActiveButton(bool isActive) {
    // Before the first `Setup` there is no answer whose price could pick a button, so the call
    // does nothing.
    if (interactiveData != nullptr) (IsPremium() ? ui.premiumButton : ui.notPremiumButton).SetEnabled(isActive);
}

void InteractiveViewCell::ButtonClick() const {
    if (buttonCallback) buttonCallback(*interactiveData);
}

bool InteractiveViewCell::IsPremium() const {
    // A cost of 0 gives the plain layout, a cost of 1 the premium one.
    return interactiveData->PremiumCost() > 0;
}

}  // namespace dogear
