#pragma once

namespace dogear {

class BonusService;
class FreeKeyService;
class GalleryContentData;
class IAnalyticsService;
class ILinks;
class ILocalNotificationService;
class ISceneRouter;
class ShopService;
class StoriesContainer;
class UserDataService;
struct Settings;

/// What the lobby needs of all that lasts for the whole run.
struct LobbyServices {
    const Settings& settings;
    const GalleryContentData& galleryContentData;
    StoriesContainer& storiesContainer;
    UserDataService& userDataService;
    ISceneRouter& sceneRouter;
    IAnalyticsService& analyticsService;
    ILocalNotificationService& notificationService;
    ShopService& shopService;
    FreeKeyService& freeKeyService;
    BonusService& bonusService;
    ILinks& links;
};

}  // namespace dogear
