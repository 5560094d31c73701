#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "host/stand_ins/stand_ins.h"
#include "platform/core/log.h"
#include "support/screen.h"
#include "support/start_time.h"
#include "support/temp_folder.h"
#include "support/time_zone.h"

namespace dogear {

/// What outlasts a run of the game.
struct Phone {
    TimeZone zone{TimeZone::Utc};
    PlatformIdentity platform = PlatformIdentity::Android;
    VirtualClock clock{StartTime()};
    MemoryPreferences preferences;
    TempFolder dataFolder;
    /// Where the launch asks the time, as HOST:PORT; when empty, the game goes by the device's clock.
    std::string timeServer;
};

/// One run on a phone: the real stand-ins, and a record of what they were asked to do. It takes over the phone's
/// date and preferences, and hands them back when it ends.
struct PhoneRun : Screen {
    struct AnalyticsEvent {
        std::string name;
        nlohmann::json data;
    };

    explicit PhoneRun(Phone& phone) : phone(phone) {
        clock.SetUtcNow(phone.clock.UtcNow());
        preferences = phone.preferences;
        runtime.GetScope().Listen(standIns.analytics.OnReported, [this](const auto& name, const auto& json) {
            events.push_back({name, nlohmann::json::parse(json)});
        });
    }
    ~PhoneRun() {
        phone.clock.SetUtcNow(clock.UtcNow());
        phone.preferences = preferences;
    }

    /// Runs frames as the window does, sleeping through the time in which there is nothing to do.
    void Wait(double seconds) {
        while (seconds > 1e-6) {
            const double sleep = runtime.SecondsUntilNextFrame().value_or(seconds);
            const double step = std::min(std::max(sleep, FrameSeconds), seconds);
            Frame(step);
            seconds -= step;
        }
    }

    void Away(double seconds) {
        runtime.SetFocus(false);
        clock.Advance(seconds);
        runtime.SetFocus(true);
    }

    /// Taps the advert's control of that name.
    void TapAdvert(const std::string& name) {
        const Element* control = Find(*runtime.Canvases().back(), name);
        ASSERT_NE(control, nullptr) << name;
        Tap(*control);
    }

    /// Each as "ID TITLE at UTC", soonest first.
    [[nodiscard]] std::vector<std::string> Scheduled() const {
        std::vector<std::string> lines;
        for (const Notification& pending : standIns.notifications.Pending()) {
            lines.push_back(fmt::format("{} {} at {}", pending.id, pending.title, pending.deliveryTime.ToIsoText()));
        }
        return lines;
    }

    Phone& phone;
    std::vector<AnalyticsEvent> events;
    std::vector<std::string> openedLinks;
    std::vector<std::string> shownNotifications;

    StandIns standIns{phone.dataFolder.Path(), clock, runtime,
                      Desktop{[this](const auto& url) { openedLinks.push_back(url); },
                              [this](const auto& title, const auto&) { shownNotifications.push_back(title); }}};
    Device device = standIns.AsDevice(phone.platform, preferences);

private:
    static const Element* Find(const Element& element, const std::string& name) {
        if (element.Name() == name) return &element;
        for (const auto& child : element.Children()) {
            if (const Element* found = Find(*child, name)) return found;
        }
        return nullptr;
    }
};

}  // namespace dogear
