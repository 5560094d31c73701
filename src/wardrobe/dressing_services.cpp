#include "wardrobe/dressing_services.h"

#include "game_ui/game_screen.h"
#include "wardrobe/views/dressing_views.h"

namespace dogear {
namespace {

GameUiServiceLocator& AddDressingViews(GameScreen& screen, UserDataService& userDataService) {
    auto& single = screen.DressingLayer().Add<DressingView>(userDataService);
    auto& full = screen.DressingLayer().Add<FullDressingView>(userDataService);
    screen.Views().SetDressingViews(single, full);
    return screen.Views();
}

}  // namespace

DressingServices::DressingServices(GameScreen& screen, UserDataService& userDataService,
                                   PlayerDataService& playerDataService, GameShopService& gameShopService,
                                   IAnalyticsService& analyticsService)
    : dressingPlayerDataSaver(userDataService, playerDataService),
      dressingCharacterSetter(dressingItemsContainer, playerDataService, AddDressingViews(screen, userDataService)),
      dressingPriceItemCalculator(dressingItemsContainer),
      dressingLogHelper(dressingItemsContainer, userDataService, analyticsService),
      dressingPartSelectorService(ForSelector(screen.Views(), gameShopService)),
      fullDressingPartSelectorService(ForSelector(screen.Views(), gameShopService)) {}

BaseDressingSelectorService::Services DressingServices::ForSelector(GameUiServiceLocator& views,
                                                                    GameShopService& gameShopService) {
    return {
        dressingItemsContainer, dressingPlayerDataSaver, dressingCharacterSetter, dressingPriceItemCalculator, views,
        gameShopService,        dressingLogHelper};
}

}  // namespace dogear
