#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "host/desktop.h"
#include "host/storage/disk_writer.h"
#include "platform/core/clock.h"
#include "platform/core/scope.h"
#include "platform/device/notifications.h"

namespace dogear {

/// A player who allows notifications, unless told otherwise.
class PermissionStandIn final : public INotificationPermission {
public:
    void Request() override { answer = answer.value_or(true); }
    [[nodiscard]] bool IsGranted() const override { return answer.value_or(false); }

    /// As the player would in the system's settings.
    void SetGranted(bool isGranted) { answer = isGranted; }

private:
    std::optional<bool> answer;
};

/// Keeps the schedule in a file, and shows on the desktop what falls due while the game runs.
class NotificationsStandIn final : public INotificationsManager {
public:
    NotificationsStandIn(const IClock& clock, const Scope& owner, Event<bool>& focusChanged,
                         const INotificationPermission& permission, const Desktop& desktop, DiskWriter& writer,
                         std::filesystem::path file);

    void Initialize(std::vector<NotificationChannel> channels) override;
    /// Refuses a notification whose group is none of the channels.
    void Schedule(Notification notification) override;
    void Cancel(int id) override;
    void CancelAll() override;

    /// Soonest first.
    [[nodiscard]] const std::vector<Notification>& Pending() const { return pending; }

    Event<const Notification&> OnScheduled;
    Event<std::optional<int>> OnCancelled;  ///< None for all of them. Raised also if none was pending.

private:
    void Load();
    void ScheduleDidChange();
    void WaitForNext();
    Task DeliverAfter(int seconds);
    void ExpireDue();
    std::vector<Notification> TakeDue();

    const IClock& clock;
    const INotificationPermission& permission;
    const Desktop& desktop;
    DiskWriter& writer;
    std::filesystem::path file;
    std::vector<NotificationChannel> channels;
    std::vector<Notification> pending;
    TaskHandle delivery;
    Scope scope;
};

}  // namespace dogear
