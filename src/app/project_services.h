#pragma once

#include <memory>
#include <optional>

#include "content/content.h"
#include "economy/ads/attribution_service.h"
#include "economy/ads/mediation_service.h"
#include "economy/bonuses/bonus_service.h"
#include "economy/free_key_service.h"
#include "economy/shop_service.h"
#include "platform/device/device.h"
#include "platform/runtime.h"
#include "services/analytics/analytics_logger.h"
#include "services/analytics/analytics_service.h"
#include "services/notifications/local_notification_service.h"
#include "services/notifications/notification_requester.h"
#include "services/rate_us_service.h"
#include "services/real_time_service.h"
#include "services/scenes/scene_router.h"
#include "userdata/user_data_service.h"
#include "wardrobe/pages/dressing_category_settings.h"

namespace dogear {

/// The services that last for the whole run, in their order of creation. The user data is loaded only by the launch,
/// so no constructor here may read it.
class ProjectServices {
public:
    ProjectServices(Runtime& runtime, const Device& device, Content& content,
                    const DressingCategorySettings& dressingCategorySettings);

    /// Made when a scene first asks for it, because it does read the user data.
    [[nodiscard]] BonusService& GetBonusService();

    Runtime& runtime;
    const Device device;
    const Settings& settings;
    const GalleryContentData& galleryContentData;
    StoriesContainer& storiesContainer;
    const DressingCategorySettings& dressingCategorySettings;

    GlobalRoutineHelper routineHelper;
    GlobalLifecycleHelper lifecycleHelper;
    RealTimeService realTimeService;
    SceneLoader sceneLoader;
    UserDataService userDataService;
    SceneRouter sceneRouter;

    std::unique_ptr<IAnalyticsLogger> analyticsLogger;
    std::unique_ptr<IAttributionService> attributionService;
    MediationService mediationService;
    AnalyticsService analyticsService;
    IntegrationContainer integrationContainer;

    ShopService shopService;
    RateUsService rateUsService;
    std::unique_ptr<INotificationRequester> notificationRequester;
    LocalNotificationService localNotificationService;
    FreeKeyService freeKeyService;

private:
    std::optional<BonusService> bonusService;
};

}  // namespace dogear
