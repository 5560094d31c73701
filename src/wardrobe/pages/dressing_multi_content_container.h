#pragma once

#include <vector>

#include "wardrobe/pages/dressing_content_container.h"
#include "wardrobe/pages/dressing_multi_categories_panel.h"

namespace dogear {

/// The page of a whole look, with a category bar, and a second page that asks to confirm the look.
class DressingMultiContentContainer final : public DressingContentContainer {
public:
    DressingMultiContentContainer(Element& parent, Element& walletSlot, UserDataService& userDataService,
                                  const DressingCategorySettings& settings);

    [[nodiscard]] static float Height();

    void SetCategories(const std::vector<DressingItemType>& types) { ui.dressingMultiCategoriesPanel.Setup(types); }
    void SetData(const IPlayerItemData* playerItemData, size_t index) override;

    void ShowContentView() { ShowContent(/*isContent=*/true); }
    void ShowConfirmationView() { ShowContent(/*isContent=*/false); }
    /// One page fades out and then the other in. Neither takes taps meanwhile.
    void ShowContent(bool isContent, bool isInstant = false);

    Event<DressingItemType> OnCategoryButtonClicked;
    Event<> OnCancelButtonClicked;
    Event<> OnConfirmationButtonClicked;

private:
    struct MultiTree {
        DressingMultiCategoriesPanel& dressingMultiCategoriesPanel;
        Element& priceContainer;  ///< Around the next two; for an item with a price it replaces the plain name.
        Label& paidItemLabel;
        Label& paidItemPriceLabel;
        Element& contentContainerPanelGroup;
        Element& confirmationContainerPanelGroup;
        Button& cancelButton;
        Button& confirmButton;
        float fadeDuration;
    };
    static MultiTree Build(Element& root, const Tree& content, const DressingCategorySettings& settings);

    void SelectCategory(DressingItemType dressingItemType) override;

    MultiTree ui;
    TweenHandle fadeTween;
};

}  // namespace dogear
