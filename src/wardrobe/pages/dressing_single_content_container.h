#pragma once

#include "platform/ui/image.h"
#include "wardrobe/pages/dressing_content_container.h"

namespace dogear {

/// The page of an outfit choice: one category, under its icon.
class DressingSingleContentContainer final : public DressingContentContainer {
public:
    DressingSingleContentContainer(Element& parent, Element& walletSlot, UserDataService& userDataService)
        : DressingContentContainer(parent, walletSlot, userDataService), categoryImage(Build(content)) {}

    [[nodiscard]] static float Height();

private:
    static Image& Build(const Tree& content);

    void SelectCategory(DressingItemType dressingItemType) override {
        content.categoryLabel.SetText(settings.GetSingleSelectName(dressingItemType));
        categoryImage.SetSprite(settings.GetSprite(dressingItemType));
    }

    Image& categoryImage;
};

}  // namespace dogear
