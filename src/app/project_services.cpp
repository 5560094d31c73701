/*
 * Wires the services of a run together by handing each one references to those it depends on. The
 * initialiser list follows the order of the members, so a service may only be given members
 * declared before it. The bonus service stands apart and is made on demand.
 */
#include "app/project_services.h"

namespace dogear {

// The device is copied, but settings, gallery and stories are references into `content`, which
// must therefore outlive this object, as must the runtime.
ProjectServices::ProjectServices(Runtime& runtime, const Device& device, Content& content,
                                 const DressingCategorySettings& dressingCategorySettings)
    : runtime(runtime),
      device(device),
      settings(content.settings),
      galleryContentData(content.gallery),
      storiesContainer(content.stories),
      dressingCategorySettings(dressingCategorySettings),
      routineHelper(runtime.GetScope()),
      lifecycleHelper(runtime.OnFocusChanged),
      realTimeService(device.clock, device.network, settings.timeServer),
      sceneLoader(runtime.Scenes(), runtime.GetScope()),
      userDataService(device.preferences, realTimeService),
      sceneRouter(sceneLoader, userDataService),
      analyticsLogger(MakeAnalyticsLogger(device, userDataService, galleryContentData)),
      attributionService(MakeAttributionService(device, settings.sdk)),
      mediationService(routineHelper, device.mediation, settings.sdk),
      analyticsService({analyticsLogger.get()}),
      integrationContainer({attributionService.get(), &mediationService, &analyticsService}),
      shopService(userDataService),
      rateUsService(userDataService, device.clock, device.links, settings.links),
      notificationRequester(MakeNotificationRequester(device)),
      localNotificationService(device.notifications, *notificationRequester, settings.notifications, userDataService,
                               device.clock),
      freeKeyService(userDataService, realTimeService, localNotificationService, analyticsService, galleryContentData,
                     routineHelper, lifecycleHelper) {}

// The first call creates the service and later calls return the same one. Call it only once the
// launch has loaded the user data.
BonusService& ProjectServices::GetBonusService() {
    if (!bonusService) {
        // Built inside the optional, which is the last member: it is destroyed first, while the
        // services it was given still exist.
        bonusService.emplace(settings.bonuses, galleryContentData, userDataService, realTimeService, routineHelper,
                             mediationService, analyticsService, runtime.OnFocusChanged);
    }
    return *bonusService;
}

}  // namespace dogear
