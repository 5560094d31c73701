#pragma once

#include <string>

#include "content/settings/bonus_settings.h"
#include "content/settings/local_notification_settings.h"

namespace dogear {

struct BuildSettings {
    static constexpr const char* Tag = "BuildSettings";

    /// Turns the developer overlay on.
    bool IsDev = false;
    /// The story that a player without any progress begins with.
    std::string StartStoryId;
};

/// The links that the game opens with the system.
struct AppConstants {
    std::string AppUrl;
    std::string SupportUrl;
    std::string PrivacyPolicyUrl;
    std::string TermsOfUseUrl;
};

/// What the ad and attribution SDKs are started with. Never to be logged.
struct SdkSettings {
    std::string sdkKey;
    std::string adUnitId;
    std::string developerKey;
};

/// All that settings.yaml holds.
struct Settings {
    BuildSettings build;
    /// HOST or HOST:PORT; empty to go by the device's clock.
    std::string timeServer;
    AppConstants links;
    SdkSettings sdk;
    LocalNotificationSettings notifications;
    BonusSettingsContainer bonuses;
};

}  // namespace dogear
