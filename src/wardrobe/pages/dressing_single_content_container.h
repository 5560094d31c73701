/*
 * Shows a single category by its own name and icon and leaves items, price and buttons to the base
 * class. The base's Setup calls SelectCategory, which is the only thing this page does differently
 * once it is built.
 */
#pragma once

#include "platform/ui/image.h"
#include "wardrobe/pages/dressing_content_container.h"

namespace dogear {

/// The page of an outfit choice: one category, under its icon.
class DressingSingleContentContainer final : public DressingContentContainer {
public:
    // The base is constructed before ui, so content is already filled when Build adds the icon to
    // it.
    DressingSingleContentContainer(Element& parent, Element& walletSlot, UserDataService& userDataService,
                                   const DressingCategorySettings& settings)
        : DressingContentContainer(parent, walletSlot, userDataService, settings), ui(Build(content)) {}

    [[nodiscard]] static float Height();

private:
    struct SingleTree {
        Image& categoryImage;
    };
    static SingleTree Build(const Tree& content);

    void SelectCategory(DressingItemType dressingItemType) override {
        content.CategoryLabel.SetText(settings.GetSingleSelectName(dressingItemType));
        ui.categoryImage.SetSprite(settings.GetSprite(dressingItemType));
    }

    SingleTree ui;
};

}  // namespace dogear
