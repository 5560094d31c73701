#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/date_time.h"
#include "platform/core/event.h"

namespace dogear {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    int id = 0;
    std::string title;
    std::string body;
    std::string group;  ///< The id of its channel.
    DateTime deliveryTime;
    std::string smallIcon;
    std::string largeIcon;
    std::optional<int> badgeNumber;
    bool reschedule = false;  ///< Asks a system that drops an app's schedule when it opens to put this one back.
};

/// The system's local notifications. What is scheduled stays so when the game ends.
class INotificationsManager {
public:
    virtual ~INotificationsManager() = default;

    /// Reports what has expired since the last run. Nothing can be scheduled before this.
    virtual void Initialize(std::vector<NotificationChannel> channels) = 0;
    /// Takes the place of a pending one with the same id.
    virtual void Schedule(Notification notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;

    Event<const Notification&> OnDelivered;  ///< Its time came while the game was in front.
    Event<const Notification&> OnExpired;    ///< Its time passed while the game was away.
};

/// Whether the system lets the game post notifications.
class INotificationPermission {
public:
    virtual ~INotificationPermission() = default;

    /// Puts the question to the player, unless it has been answered before.
    virtual void Request() = 0;
    [[nodiscard]] virtual bool IsGranted() const = 0;
};

}  // namespace dogear
