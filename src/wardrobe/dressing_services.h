#pragma once

#include "wardrobe/outcome/dressing_log_helper.h"
#include "wardrobe/outcome/dressing_player_data_saver.h"
#include "wardrobe/outcome/dressing_price_item_calculator.h"
#include "wardrobe/selection/dressing_character_setter.h"
#include "wardrobe/selection/dressing_items_container.h"
#include "wardrobe/selection/dressing_selector_services.h"

namespace dogear {

class DressingCategorySettings;
class GameScreen;

/// The game scene's dressing services, wired together. Making them also puts the two dressing views on the screen.
struct DressingServices {
    /// The category settings must outlive them.
    DressingServices(GameScreen& screen, const DressingCategorySettings& categorySettings,
                     UserDataService& userDataService, PlayerDataService& playerDataService,
                     GameShopService& gameShopService, IAnalyticsService& analyticsService);
    DressingServices(const DressingServices&) = delete;
    DressingServices& operator=(const DressingServices&) = delete;

    GameUiServiceLocator& views;  ///< First, so that it has the dressing views before a service asks for them.
    DressingItemsContainer dressingItemsContainer;
    DressingPlayerDataSaver dressingPlayerDataSaver;
    DressingCharacterSetter dressingCharacterSetter;
    DressingPriceItemCalculator dressingPriceItemCalculator;
    DressingLogHelper dressingLogHelper;
    DressingPartSelectorService dressingPartSelectorService;
    FullDressingPartSelectorService fullDressingPartSelectorService;

private:
    BaseDressingSelectorService::Services ForSelector(GameShopService& gameShopService);
};

}  // namespace dogear
