/*
 * Chooses the permission handling once from the device's platform, so callers need no platform
 * checks of their own.
 */
#include "services/notifications/notification_requester.h"

#include "platform/core/log.h"

namespace dogear {

void IOSNotificationRequester::Prepare() {
    Log::Error("IOSNotificationRequester Prepare Not implemented");
}

std::unique_ptr<INotificationRequester> MakeNotificationRequester(const Device& device) {
    switch (device.platform) {
        case PlatformIdentity::Android:
            // The requester keeps a reference to this permission object, which must therefore
            // outlive it.
            return std::make_unique<AndroidNotificationRequester>(device.notificationPermission);
        case PlatformIdentity::IPhone: return std::make_unique<IOSNotificationRequester>();
        default: return std::make_unique<DefaultNotificationRequester>();
    }
}

}  // namespace dogear
