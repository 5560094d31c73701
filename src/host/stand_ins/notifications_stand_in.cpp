#include "host/stand_ins/notifications_stand_in.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

#include "platform/core/log.h"

namespace dogear {
namespace {

using Json = nlohmann::ordered_json;

DateTime DueAt(const Notification& notification) {
    return notification.deliveryTime.ToUniversalTime();
}

/// Only what a desktop can show is kept from run to run.
Json ToJson(const Notification& notification) {
    return {{"id", notification.id},
            {"title", notification.title},
            {"body", notification.body},
            {"at", notification.deliveryTime.ToIsoText()}};
}

Notification FromJson(const Json& json) {
    return {.id = json.at("id"),
            .title = json.at("title"),
            .body = json.at("body"),
            .deliveryTime = DateTime::FromIsoText(json.at("at").get<std::string>()).value().ToLocalTime()};
}

}  // namespace

NotificationsStandIn::NotificationsStandIn(const IClock& clock, const Scope& owner, Event<bool>& focusChanged,
                                           const INotificationPermission& permission, const Desktop& desktop,
                                           DiskWriter& writer, std::filesystem::path file)
    : clock(clock),
      permission(permission),
      desktop(desktop),
      writer(writer),
      file(std::move(file)),
      scope(owner.MakeChild()) {
    scope.Listen(focusChanged, [this](bool hasFocus) {
        if (hasFocus) ExpireDue();
    });
}

void NotificationsStandIn::Initialize(std::vector<NotificationChannel> newChannels) {
    channels = std::move(newChannels);
    Load();
    ExpireDue();
}

void NotificationsStandIn::Schedule(Notification notification) {
    if (std::ranges::count(channels, notification.group, &NotificationChannel::id) == 0) {
        Log::Error("NotificationsStandIn, Schedule: There is no channel '{}'", notification.group);
        return;
    }
    std::erase_if(pending, [&](const Notification& other) { return other.id == notification.id; });
    pending.insert(std::ranges::upper_bound(pending, DueAt(notification), {}, DueAt), notification);
    ScheduleDidChange();
    OnScheduled.Raise(notification);
}

void NotificationsStandIn::Cancel(int id) {
    if (std::erase_if(pending, [id](const Notification& other) { return other.id == id; }) > 0) ScheduleDidChange();
    OnCancelled.Raise(id);
}

void NotificationsStandIn::CancelAll() {
    if (!std::exchange(pending, {}).empty()) ScheduleDidChange();
    OnCancelled.Raise(std::nullopt);
}

void NotificationsStandIn::Load() {
    pending.clear();
    try {
        if (!std::filesystem::exists(file)) return;
        for (const Json& entry : Json::parse(Files::Read(file))) pending.push_back(FromJson(entry));
    } catch (const std::exception& failure) {
        Log::Warning("NotificationsStandIn, Load: The schedule is unreadable: {}", failure.what());
    }
    std::ranges::stable_sort(pending, {}, DueAt);
}

void NotificationsStandIn::ScheduleDidChange() {
    Json schedule = Json::array();
    for (const Notification& notification : pending) schedule.push_back(ToJson(notification));
    writer.Replace({{file, schedule.dump(2, ' ', false, Json::error_handler_t::replace)}});
    WaitForNext();
}

void NotificationsStandIn::WaitForNext() {
    delivery.Stop();
    if (!pending.empty()) delivery = scope.Spawn(DeliverAfter(clock.UtcNow().WholeSecondsUntil(DueAt(pending[0]))));
}

Task NotificationsStandIn::DeliverAfter(int seconds) {
    co_await scope.Delay(seconds, CancellationToken(), TimeBase::Unscaled);
    for (const Notification& notification : TakeDue()) {
        if (!permission.IsGranted()) continue;
        Log::Info("NotificationsStandIn, Deliver: '{}', '{}'", notification.title, notification.body);
        if (desktop.showNotification) desktop.showNotification(notification.title, notification.body);
        OnDelivered.Raise(notification);
    }
}

void NotificationsStandIn::ExpireDue() {
    for (const Notification& notification : TakeDue()) OnExpired.Raise(notification);
}

std::vector<Notification> NotificationsStandIn::TakeDue() {
    const auto firstLater = std::ranges::upper_bound(pending, clock.UtcNow(), {}, DueAt);
    std::vector<Notification> due(pending.begin(), firstLater);
    pending.erase(pending.begin(), firstLater);
    if (due.empty()) {
        // Game time and the date drift apart, so the wait is measured again.
        WaitForNext();
    } else {
        ScheduleDidChange();
    }
    return due;
}

}  // namespace dogear
