/*
 * Builds the dressing services of the game scene in dependency order. The two views are put on the
 * screen first, then come the services that share one items container, and last the two selectors,
 * which are both given that same set.
 */
#include "wardrobe/dressing_services.h"

#include "game_ui/game_screen.h"
#include "wardrobe/views/dressing_views.h"

namespace dogear {
namespace {

GameUiServiceLocator& AddDressingViews(GameScreen& screen, UserDataService& userDataService,
                                       const DressingCategorySettings& categorySettings) {
    auto& single = screen.DressingLayer().Add<DressingView>(userDataService, categorySettings);
    auto& full = screen.DressingLayer().Add<FullDressingView>(userDataService, categorySettings);
    // Registered before the locator is returned, so whoever receives it can already reach both
    // views.
    screen.Views().SetDressingViews(single, full);
    return screen.Views();
}

}  // namespace

// Members are initialized in the order of their declaration, not of this list.
// `dressingItemsContainer` is absent here but is made right after `views`, before the services
// that take it.
DressingServices::DressingServices(GameScreen& screen, const DressingCategorySettings& categorySettings,
                                   UserDataService& userDataService, PlayerDataService& playerDataService,
                                   GameShopService& gameShopService, IAnalyticsService& analyticsService)
    : views(AddDressingViews(screen, userDataService, categorySettings)),
      dressingPlayerDataSaver(userDataService, playerDataService),
      dressingCharacterSetter(dressingItemsContainer, playerDataService, views),
      dressingPriceItemCalculator(dressingItemsContainer),
      dressingLogHelper(dressingItemsContainer, userDataService, analyticsService),
      dressingPartSelectorService(ForSelector(gameShopService)),
      fullDressingPartSelectorService(ForSelector(gameShopService)) {}

// Called while the constructor is still running, so every member named here must be declared above
// the two selectors.
BaseDressingSelectorService::Services DressingServices::ForSelector(GameShopService& gameShopService) {
    return {.dressingItemsContainer = dressingItemsContainer,
            .dressingPlayerDataSaver = dressingPlayerDataSaver,
            .dressingCharacterSetter = dressingCharacterSetter,
            .dressingPriceItemCalculator = dressingPriceItemCalculator,
            .gameUiServiceLocator = views,
            .gameShopService = gameShopService,
            .dressingLogHelper = dressingLogHelper};
}

}  // namespace dogear
