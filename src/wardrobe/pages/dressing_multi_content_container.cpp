/*
 * Adds to the shared page a category bar, a name with a price, and a switch between the content
 * and the confirmation. Taps on the bar and on the two answers leave as events, so the owner
 * decides what follows and calls back to change category or view. The base's Setup reaches the bar
 * through SelectCategory.
 */
#include "wardrobe/pages/dressing_multi_content_container.h"

#include <string>

#include "platform/ui/tweens.h"
#include "platform/ui/ui_utility.h"

namespace dogear {

DressingMultiContentContainer::DressingMultiContentContainer(Element& parent, Element& walletSlot,
                                                             UserDataService& userDataService,
                                                             const DressingCategorySettings& settings)
    : DressingContentContainer(parent, walletSlot, userDataService, settings), ui(Build(*this, content, settings)) {
    Listen(ui.dressingMultiCategoriesPanel.OnItemClicked,
           [this](DressingItemType type) { OnCategoryButtonClicked.Raise(type); });
    Listen(ui.cancelButton.OnClick, [this] { OnCancelButtonClicked.Raise(); });
    Listen(ui.confirmButton.OnClick, [this] { OnConfirmationButtonClicked.Raise(); });
    // Both groups are built visible, so one has to be put away at once, without a fade.
    ShowContent(/*isContent=*/true, /*isInstant=*/true);
}

void DressingMultiContentContainer::SetData(const IPlayerItemData* playerItemData, size_t index) {
    // The base call comes first because it sets the flag that IsPaidItem reads below.
    DressingContentContainer::SetData(playerItemData, index);
    content.ItemLabel.SetActive(!IsPaidItem());
    ui.priceContainer.SetActive(IsPaidItem());
    // A null item counts as not paid, so the pointer is valid past this line.
    if (!IsPaidItem()) return;

    ui.paidItemLabel.SetText(playerItemData->Name());
    ui.paidItemPriceLabel.SetText(std::to_string(playerItemData->Price()));
}

void DressingMultiContentContainer::ShowContent(bool isContent, bool isInstant) {
    Element& leaving = isContent ? ui.confirmationContainerPanelGroup : ui.contentContainerPanelGroup;
    Element& coming = isContent ? ui.contentContainerPanelGroup : ui.confirmationContainerPanelGroup;
    leaving.SetBlocksHits(false);
    coming.SetBlocksHits(false);

    fadeTween.Kill();
    // The fades run one after the other, so a whole switch takes twice fadeDuration.
    fadeTween = Play(
        FadeTo(leaving, 0, ui.fadeDuration).Append(FadeTo(coming, 1, ui.fadeDuration)).OnComplete([&leaving, &coming] {
            UIUtility::SetActivePanelGroup(leaving, false);
            UIUtility::SetActivePanelGroup(coming, true);
        }));
    if (isInstant) fadeTween.Complete();
}

void DressingMultiContentContainer::SelectCategory(DressingItemType dressingItemType) {
    content.CategoryLabel.SetText(settings.GetMultiSelectName(dressingItemType));
    ui.dressingMultiCategoriesPanel.SelectCategory(dressingItemType);
}

}  // namespace dogear
