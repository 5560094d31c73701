#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/label.h"
#include "wardrobe/pages/dressing_category_settings.h"
#include "wardrobe/pages/items_dots_panel.h"
#include "wardrobe/selection/dressing_items_container.h"

namespace dogear {

class UserDataService;
class WalletView;

/// The page on a dressing view's sheet: the category, the item, its place among the others, and a choose button that
/// is plain or has a price. It shows and reports; it decides nothing.
class DressingContentContainer : public Element {
public:
    void Setup(DressingItemType dressingItemType, const DressingItems& dataArray);
    /// The item is null when nothing is on offer.
    virtual void SetData(const IPlayerItemData* playerItemData, size_t index);
    /// Above 0, the priced button takes the plain one's place.
    void SetApplyButtonPrice(int price);
    /// As a tap on the plain choose button, for a control or a gesture that stands in for it; nothing calls it yet.
    void InvokeOnChooseButtonClicked() { OnChooseButtonClicked.Raise(); }

    Event<> OnChooseButtonClicked;
    Event<> OnPaidChooseButtonClicked;

protected:
    struct Tree {
        Element& page;  ///< A column of all but the wallet.
        Element& categoryRow;
        Label& CategoryLabel;
        Element& itemRow;
        Label& ItemLabel;
        const char* emptyText;  ///< In place of an item's name.
        ItemsDotsPanel& itemsDotsPanel;
        Button& ChooseButton;
        Button& paidApplyButton;
        Label& paidApplyButtonPriceLabel;
        WalletView& walletContainer;
    };

    /// The settings must outlive it.
    DressingContentContainer(Element& parent, Element& walletSlot, UserDataService& userDataService,
                             const DressingCategorySettings& settings);

    virtual void SelectCategory(DressingItemType dressingItemType) = 0;
    /// The item has a price, whether or not it is owned. What is still to pay is the choose button's to say.
    [[nodiscard]] bool IsPaidItem() const { return isPaidItem; }

    const DressingCategorySettings& settings;
    Tree content;

private:
    static Tree Build(Element& root, Element& walletSlot, UserDataService& userDataService);

    void UpdateWallet();

    int applyButtonPrice = 0;
    bool isPaidItem = false;
};

}  // namespace dogear
