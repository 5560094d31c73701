#pragma once

namespace dogear {

class DressingItemsContainer;
class IPlayerItemData;

/// Prices the selection for the choose button.
class DressingPriceItemCalculator {
public:
    explicit DressingPriceItemCalculator(const DressingItemsContainer& dressingItemsContainer)
        : dressingItemsContainer(dressingItemsContainer) {}

    /// Its price in diamonds; 0 if it is owned, or null.
    [[nodiscard]] static int StillToPay(const IPlayerItemData* item);
    /// That, over the selected item of every category.
    [[nodiscard]] int GetTotalChosePrice() const;

private:
    const DressingItemsContainer& dressingItemsContainer;
};

}  // namespace dogear
