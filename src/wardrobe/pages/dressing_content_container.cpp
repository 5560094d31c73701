/*
 * Holds what the dressing pages share: it fills in the item's name, dots, choose buttons and
 * wallet, and passes button clicks on as events. Setup comes first for a category, since it makes
 * the dots that SetData then marks. The item and the price arrive by separate calls, and each
 * refreshes the wallet from both.
 */
#include "wardrobe/pages/dressing_content_container.h"

#include <string>

#include "widgets/styled.h"
#include "widgets/wallet_view.h"

namespace dogear {

DressingContentContainer::DressingContentContainer(Element& parent, Element& walletSlot,
                                                   UserDataService& userDataService,
                                                   const DressingCategorySettings& settings)
    : Element(parent), settings(settings), content(Build(*this, walletSlot, userDataService)) {
    Listen(content.ChooseButton.OnClick, [this] { OnChooseButtonClicked.Raise(); });
    Listen(content.paidApplyButton.OnClick, [this] { OnPaidChooseButtonClicked.Raise(); });
    // Gives the page a definite state before any data comes: plain button shown, priced button and
    // wallet hidden.
    SetApplyButtonPrice(0);
}

void DressingContentContainer::Setup(DressingItemType dressingItemType, const DressingItems& dataArray) {
    // The derived page decides how a category is shown.
    SelectCategory(dressingItemType);
    content.categoryRow.SetActive(!dataArray.empty());
    content.itemsDotsPanel.SetDots(dataArray.size());
}

void DressingContentContainer::SetData(const IPlayerItemData* playerItemData, size_t index) {
    isPaidItem = playerItemData != nullptr && PlayerItemDataExtension::IsPaid(*playerItemData);
    content.ItemLabel.SetText(playerItemData ? playerItemData->Name() : content.emptyText);
    content.itemsDotsPanel.SetSelected(index);
    UpdateWallet();
}

void DressingContentContainer::SetApplyButtonPrice(int price) {
    applyButtonPrice = price;
    // The two conditions are opposites, so exactly one button is active at any price.
    content.ChooseButton.SetActive(price <= 0);
    content.paidApplyButton.SetActive(price > 0);
    content.paidApplyButtonPriceLabel.SetText(std::to_string(price));
    UpdateWallet();
}

void DressingContentContainer::UpdateWallet() {
    // Either reason is enough: an owned item that has a price keeps the wallet visible at 0 to
    // pay, and so does a free item while another selected one is unpaid.
    content.walletContainer.SetActive(isPaidItem || applyButtonPrice > 0);
}

}  // namespace dogear
