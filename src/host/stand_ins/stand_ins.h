#pragma once

#include <filesystem>

#include "host/socket_network.h"
#include "host/stand_ins/analytics_stand_in.h"
#include "host/stand_ins/attribution_stand_in.h"
#include "host/stand_ins/mediation_stand_in.h"
#include "host/stand_ins/notifications_stand_in.h"
#include "host/stand_ins/system_links.h"
#include "platform/device/device.h"

namespace dogear {

class Runtime;

/// What takes the place of a phone's services on this machine. It must be destroyed before the runtime, and after
/// the game's services.
struct StandIns {
    /// Adds the advert's overlay to the runtime, so an overlay that is added later lies above the advert.
    StandIns(const std::filesystem::path& dataFolder, const IClock& clock, Runtime& runtime, Desktop desktop = {});

    [[nodiscard]] Device AsDevice(PlatformIdentity platform, IPreferences& preferences);

    const IClock& clock;
    Desktop desktop;
    DiskWriter writer;
    PermissionStandIn permission;
    NotificationsStandIn notifications;  ///< Keeps notifications.json in the data folder.
    AnalyticsStandIn analytics;          ///< Keeps analytics.jsonl there.
    MediationStandIn mediation;
    AttributionStandIn attribution;
    SystemLinks links;
    SocketNetwork network;
};

}  // namespace dogear
