/*
 * Indexes the reminder texts by story id once, at construction, so that a lookup is one map search
 * with the default text as fallback.
 */
#include "content/settings/local_notification_settings.h"

#include "platform/core/log.h"

namespace dogear {

LocalNotificationSettings::LocalNotificationSettings(Fields fields) : fields(std::move(fields)) {
    FillMap();
}

const LocalNotifications::NotificationData& LocalNotificationSettings::GetNotificationData(
    const std::string& storyId) const {
    const auto found = notificationMap.find(storyId);
    return found == notificationMap.end() ? fields.defaultNotificationData : found->second;
}

void LocalNotificationSettings::FillMap() {
    for (const auto& entry : fields.notifications) {
        // The first entry for an id wins; emplace leaves it untouched, and a later one is only
        // logged.
        if (!notificationMap.emplace(entry.StoryId, entry).second) {
            Log::Error("LocalNotificationSettings, FillMap: There is more that one data with storyId '{}'",
                       entry.StoryId);
        }
    }
}

}  // namespace dogear
