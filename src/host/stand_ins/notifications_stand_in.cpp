/*
 * Keeps pending notifications sorted by due time, mirrors them to a JSON file and runs one timer
 * for the soonest. Changes to the list go through ScheduleDidChange, which writes the file and
 * sets the timer anew. What falls due leaves the list through TakeDue: the timer's task then shows
 * it on the desktop, while Initialize and a return of focus only report it as expired. Initialize
 * must come before Schedule, because it sets the channels that Schedule checks against and
 * replaces the list with the file's.
 */
#include "host/stand_ins/notifications_stand_in.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/core/log.h"

namespace dogear {
namespace {

using Json = nlohmann::ordered_json;

// The one key for sorting and searching the list. Comparing in universal time keeps the order
// right whatever kind of time each entry holds.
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

// Each throws, saying what is wrong, where the entry lacks the key or holds something else there.

const Json& Field(const Json& entry, const char* key) {
    // An entry that is no object, such as a bare 7, is treated like one without the key, so the
    // same message covers both.
    const auto found = entry.is_object() ? entry.find(key) : entry.end();
    if (found == entry.end()) throw std::runtime_error(fmt::format("an entry has no '{}': {}", key, entry.dump()));
    return *found;
}

[[noreturn]] void ThrowNot(const char* key, std::string_view expected, const Json& value) {
    throw std::runtime_error(fmt::format("'{}' is not {}: {}", key, expected, value.dump()));
}

std::string TextOf(const Json& entry, const char* key) {
    const Json& value = Field(entry, key);
    if (!value.is_string()) ThrowNot(key, "a text", value);
    return value.get<std::string>();
}

int IdOf(const Json& entry) {
    const Json& value = Field(entry, "id");
    // The range is checked in 64 bits before narrowing: 3000000000 is refused, as it is above
    // 2147483647 and would come out of get<int> as another number. A fraction such as 1.5 is
    // refused too.
    const bool fits = value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                      value.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) ThrowNot("id", "a whole number", value);
    return value.get<int>();
}

DateTime DateOf(const Json& entry) {
    const Json& value = Field(entry, "at");
    const auto date = value.is_string() ? DateTime::FromIsoText(value.get<std::string>()) : std::nullopt;
    if (!date) ThrowNot("at", "a date and time", value);
    return *date;
}

// The group is not in the file, so a loaded notification has none and is not checked against the
// channels.
Notification FromJson(const Json& json) {
    return {.id = IdOf(json),
            .title = TextOf(json, "title"),
            .body = TextOf(json, "body"),
            .deliveryTime = DateOf(json).ToLocalTime()};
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
    // Only gaining focus matters here: what fell due in the meantime is then reported as expired,
    // and the timer is set anew.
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
    // An id is pending at most once through here: scheduling it again replaces the earlier
    // notification, even if the time differs.
    std::erase_if(pending, [&](const Notification& other) { return other.id == notification.id; });
    // The upper bound puts it behind those due at the same moment, so equal times keep the order
    // in which they were scheduled. TakeDue and WaitForNext rely on the list being sorted.
    pending.insert(std::ranges::upper_bound(pending, DueAt(notification), {}, DueAt), notification);
    ScheduleDidChange();
    OnScheduled.Raise(notification);
}

void NotificationsStandIn::Cancel(int id) {
    // The file is written and the timer reset only if something was removed.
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
        // Text that is not JSON leaves the list empty. If the text parses but the third entry is
        // bad, the first two are already in the list and stay.
        for (const Json& entry : Json::parse(Files::Read(file))) pending.push_back(FromJson(entry));
    } catch (const std::exception& failure) {
        Log::Warning("NotificationsStandIn, Load: The schedule is unreadable: {}", failure.what());
    }
    // The file may have been edited by hand, so its order is not relied on.
    std::ranges::stable_sort(pending, {}, DueAt);
}

void NotificationsStandIn::ScheduleDidChange() {
    Json schedule = Json::array();
    for (const Notification& notification : pending) schedule.push_back(ToJson(notification));
    // Titles and bodies may hold bytes that are not valid UTF-8. With this handler they are
    // written as replacement characters, where the default one would throw.
    writer.Replace({{file, schedule.dump(2, ' ', false, Json::error_handler_t::replace)}});
    WaitForNext();
}

void NotificationsStandIn::WaitForNext() {
    // The earlier timer was measured for a list that may have changed, and leaving it would have
    // two waits running side by side.
    delivery.Stop();
    if (!pending.empty()) delivery = scope.Spawn(DeliverAfter(clock.UtcNow().WholeSecondsUntil(DueAt(pending[0]))));
}

Task NotificationsStandIn::DeliverAfter(int seconds) {
    co_await scope.Delay(seconds, CancellationToken(), TimeBase::Unscaled);
    // These have left the list before the first handler runs, so a handler may schedule or cancel
    // without disturbing the loop. Without permission they are dropped silently, not kept for
    // later.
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
    // An entry due exactly now counts as due. With entries at 12:00, 12:05 and 12:10 and a clock
    // at 12:05, the first two are taken.
    const auto firstLater = std::ranges::upper_bound(pending, clock.UtcNow(), {}, DueAt);
    // Copied before the erase, which would invalidate the range.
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
