#pragma once

#include "platform/core/clock.h"
#include "platform/device/links.h"
#include "platform/device/network.h"
#include "platform/device/notifications.h"
#include "platform/device/platform_identity.h"
#include "platform/device/preferences.h"
#include "platform/device/sdks.h"

namespace dogear {

/// All that the game's services ask of the device. What it refers to must outlive them.
struct Device {
    PlatformIdentity platform;
    const IClock& clock;
    IPreferences& preferences;
    INotificationsManager& notifications;
    INotificationPermission& notificationPermission;
    IAnalyticsSdk& analytics;
    IMediationSdk& mediation;
    IAttributionSdk& attribution;
    ILinks& links;
    INetwork& network;
};

}  // namespace dogear
