#pragma once

#include <map>
#include <string>
#include <vector>

namespace dogear {

namespace LocalNotifications {

/// The text of a story's reminder.
struct NotificationData {
    std::string StoryId;
    std::string Title;
    std::string Body;
};

}  // namespace LocalNotifications

/// The texts of the story reminder and of the free-key notice.
class LocalNotificationSettings {
public:
    struct Fields {
        LocalNotifications::NotificationData defaultNotificationData;
        std::vector<LocalNotifications::NotificationData> notifications;
        std::string freeKeyTitle;
        std::string freeKeyBody;
    };

    LocalNotificationSettings() = default;
    explicit LocalNotificationSettings(Fields fields);

    /// The default text for a story that has none of its own.
    [[nodiscard]] const LocalNotifications::NotificationData& GetNotificationData(const std::string& storyId) const;
    [[nodiscard]] const std::string& FreeKeyTitle() const { return fields.freeKeyTitle; }
    [[nodiscard]] const std::string& FreeKeyBody() const { return fields.freeKeyBody; }

private:
    void FillMap();

    Fields fields;
    std::map<std::string, LocalNotifications::NotificationData> notificationMap;
};

}  // namespace dogear
