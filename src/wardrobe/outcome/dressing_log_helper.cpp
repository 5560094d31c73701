/*
 * Turns the current selection into appearance events for analytics. One method sends at most one
 * event, with a price, for an outfit; the other sends up to four, without a price, for a new
 * character. Both read the selection at the moment of the call and keep nothing between calls.
 */
#include "wardrobe/outcome/dressing_log_helper.h"

#include "services/analytics/analytics_service.h"
#include "services/analytics/analytics_vocabulary.h"
#include "userdata/user_data_service.h"
#include "wardrobe/outcome/dressing_price_item_calculator.h"
#include "wardrobe/selection/dressing_items_container.h"

namespace dogear {

void DressingLogHelper::LogSingle() const {
    const IPlayerItemData* outfit = dressingItemsContainer.GetSelectedItem(DressingItemType::Clothes);
    const GameProgressLookData& usual = userDataService.ActiveProgress().GetGameProgressData().GetDefaultLook();
    // The comparison is with the default look, so the saver must not have made this outfit the
    // default before the call, or nothing is sent.
    if (outfit == nullptr || outfit->CompareId(usual.GetClothesId())) return;

    // The value is what is still owed now: an outfit with a price that is already bought reports
    // 0.
    analyticsService.LogAppearance({.Reason = AppearanceReason::Scenario,
                                    .ElementType = AppearanceElement::Clothes,
                                    .ElementName = outfit->AnalyticsName(),
                                    .Value = DressingPriceItemCalculator::StillToPay(outfit)});
}

void DressingLogHelper::LogMulti(DressingType dressingType) const {
    if (dressingType != DressingType::Creation) return;

    const auto log = [this](const char* elementType, const IPlayerItemData* item) {
        // A category with no selected item sends no event, rather than one with an empty name.
        if (item == nullptr) return;
        analyticsService.LogAppearance(
            {.Reason = AppearanceReason::Creation, .ElementType = elementType, .ElementName = item->AnalyticsName()});
    };
    log(AppearanceElement::Face, dressingItemsContainer.GetSelectedItem(DressingItemType::Race));
    log(AppearanceElement::Hair, dressingItemsContainer.GetSelectedHairStyle());
    log(AppearanceElement::HairColor, dressingItemsContainer.GetSelectedHair());
    log(AppearanceElement::Clothes, dressingItemsContainer.GetSelectedItem(DressingItemType::Clothes));
}

}  // namespace dogear
