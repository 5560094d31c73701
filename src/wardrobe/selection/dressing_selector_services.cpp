/*
 * Runs a dressing from the first page to the saved choice. Arrows and category buttons move the
 * container's cursors, and ShowItem then brings the page, the price and the character into line
 * with them. The base class holds what both kinds of dressing share: the slide, the payment and
 * the button subscriptions. An outfit choice is saved as soon as it is made, while a full look
 * waits for a confirmation. The container must be filled before Setup, and Dispose ends the
 * subscriptions and any slide.
 */
#include "wardrobe/selection/dressing_selector_services.h"

#include "economy/game_shop_service.h"
#include "game_ui/game_ui_service_locator.h"
#include "wardrobe/outcome/dressing_log_helper.h"
#include "wardrobe/outcome/dressing_player_data_saver.h"
#include "wardrobe/outcome/dressing_price_item_calculator.h"
#include "wardrobe/selection/dressing_character_setter.h"
#include "wardrobe/selection/dressing_items_container.h"
#include "wardrobe/views/dressing_views.h"

namespace dogear {

void BaseDressingSelectorService::Dispose() {
    subscriptions.Reset();
    // Half way through, a slide would move a cursor of whichever dressing comes next.
    StopSlide();
}

void BaseDressingSelectorService::ShowCategory() {
    const DressingItemsContainer& selection = services.dressingItemsContainer;
    // The page needs the list before ShowItem gives it an index into that list.
    page.Setup(selection.CurrentItemType(), selection.GetCurrentItems());
    ShowItem();
}

void BaseDressingSelectorService::ShowItem() {
    DressingItemsContainer& selection = services.dressingItemsContainer;
    const IPlayerItemData* item = selection.GetCurrentItem();
    // The character's hair follows the colour set here, not the colour shelf's cursor, so this
    // must come before UpdateCharacter or browsing the colours would change nothing on her.
    if (item != nullptr && selection.CurrentItemType() == DressingItemType::HairColor) {
        selection.SetHairsColor(static_cast<const HairColorData*>(item)->GetColor());
    }

    page.SetData(item, selection.CurrentItemIndex());
    page.SetApplyButtonPrice(services.dressingPriceItemCalculator.GetTotalChosePrice());
    services.dressingCharacterSetter.UpdateCharacter();
}

bool BaseDressingSelectorService::PayForOutfit() {
    IPlayerItemData* outfit = services.dressingItemsContainer.GetSelectedItem(DressingItemType::Clothes);
    // Nothing left to pay counts as success, so a free or owned outfit never reaches the shop.
    if (DressingPriceItemCalculator::StillToPay(outfit) == 0) return true;
    if (!services.gameShopService.Buy(*outfit)) return false;
    // The purchase can change the price to show, so the page is brought up to date before the
    // caller goes on.
    ShowItem();
    return true;
}

void BaseDressingSelectorService::Slide(bool isNextChange) {
    // This runs after Slide has returned, so the direction is captured by value. Until it runs,
    // the selection is still the item that the page names.
    const auto changeItem = [this, isNextChange] {
        DressingItemsContainer& selection = services.dressingItemsContainer;
        if (isNextChange) {
            selection.SelectNextItem();
        } else {
            selection.SelectPreviousItem();
        }
        ShowItem();
    };
    // A tap on an arrow while she is away would turn past an item that was never seen.
    dressingView.SetActiveChangeButtons(false);
    dressingView.ChangeCharacterAnimation(isNextChange, changeItem,
                                          [this] { dressingView.SetActiveChangeButtons(true); });
}

// Stopping drops the callback that would have enabled the arrows again, so that is done here.
// Before the half-way point the cursor hasn't moved yet; after it, the page already shows the new
// item. Either way the page and the selection agree.
void BaseDressingSelectorService::StopSlide() {
    dressingView.StopCharacterAnimation();
    dressingView.SetActiveChangeButtons(true);
}

DressingPartSelectorService::DressingPartSelectorService(const Services& services)
    : BaseDressingSelectorService(services, *services.gameUiServiceLocator.GetDressingView(),
                                  services.gameUiServiceLocator.GetDressingView()->Container()) {}

void DressingPartSelectorService::Setup() {
    services.dressingCharacterSetter.Setup(DressingType::Scenario);
    OnPageButton(page.OnChooseButtonClicked, [this] { Proceed(); });
    // If the payment fails, nothing is saved or raised and the choice stays open.
    OnPageButton(page.OnPaidChooseButtonClicked, [this] {
        if (PayForOutfit()) Proceed();
    });
    ShowCategory();
}

void DressingPartSelectorService::Proceed() {
    services.dressingLogHelper.LogSingle();
    // Saving comes before OnChose, so its listeners find the outfit already stored.
    services.dressingPlayerDataSaver.Save(DressingType::Scenario, services.dressingItemsContainer);
    // An outfit choice has the one category that Parse gives it, Clothes, so the current item is
    // the outfit.
    const IPlayerItemData* outfit = services.dressingItemsContainer.GetCurrentItem();
    OnChose.Raise(outfit != nullptr && PlayerItemDataExtension::IsPaid(*outfit));
}

// The inherited page and pages are the same object. The base uses it for the item and its price,
// and this class also for the categories and the confirmation.
FullDressingPartSelectorService::FullDressingPartSelectorService(const Services& services)
    : BaseDressingSelectorService(services, *services.gameUiServiceLocator.GetFullDressingView(),
                                  services.gameUiServiceLocator.GetFullDressingView()->Container()),
      pages(services.gameUiServiceLocator.GetFullDressingView()->Container()) {}

void FullDressingPartSelectorService::Setup(DressingType type) {
    // Kept because the paid button and the confirmation need it long after Setup has returned.
    dressingType = type;
    services.dressingCharacterSetter.Setup(dressingType);
    OnPageButton(pages.OnChooseButtonClicked, [this] { AskForConfirmation(); });
    OnPageButton(pages.OnPaidChooseButtonClicked, [this] { ChoosePaid(); });
    OnPageButton(pages.OnCategoryButtonClicked, [this](DressingItemType category) { SelectCategory(category); });
    OnPageButton(pages.OnConfirmationButtonClicked, [this] { Confirm(); });
    OnPageButton(pages.OnCancelButtonClicked, [this] { Cancel(); });

    pages.SetCategories(services.dressingItemsContainer.GetItemTypes());
    // At once, or the view would open on a glimpse of the last dressing's confirmation.
    pages.ShowContent(/*isContent=*/true, /*isInstant=*/true);
    ShowCategory();
}

void FullDressingPartSelectorService::SelectCategory(DressingItemType type) {
    DressingItemsContainer& selection = services.dressingItemsContainer;
    // Browsing the styles doesn't touch the colour shelf, so it is refilled when the player leaves
    // them. Without this, the colours offered next could be those of another style.
    if (selection.CurrentItemType() == DressingItemType::HairStyle) {
        if (HairData* style = selection.GetSelectedHairStyle()) selection.SelectHairStyle(*style);
    }
    // If the type isn't on offer, the current category stays and is simply shown again.
    selection.SelectItemType(type);
    ShowCategory();
}

// The outfit is bought before the confirmation is asked for. Cancel only goes back to the page and
// doesn't undo the purchase.
void FullDressingPartSelectorService::ChoosePaid() {
    if (!PayForOutfit()) return;
    services.dressingLogHelper.LogMulti(dressingType);
    AskForConfirmation();
}

// Cancel reverses both steps, so a change to one method needs its match in the other.
void FullDressingPartSelectorService::AskForConfirmation() {
    dressingView.SetActiveSelectionButtons(false);
    pages.ShowConfirmationView();
}

void FullDressingPartSelectorService::Confirm() {
    services.dressingLogHelper.LogMulti(dressingType);
    // The look is stored before OnChose tells anyone of it.
    services.dressingPlayerDataSaver.Save(dressingType, services.dressingItemsContainer);
    OnChose.Raise();
}

// The cursors aren't touched, so the player comes back to the look she was about to confirm.
void FullDressingPartSelectorService::Cancel() {
    dressingView.SetActiveSelectionButtons(true);
    pages.ShowContentView();
}

}  // namespace dogear
