#include "host/stand_ins/stand_ins.h"

#include <utility>

#include "platform/runtime.h"

namespace dogear {

// Members are made in the order of their declaration and destroyed in reverse, so the writer is
// still there when the analytics send their last events. The links get the member desktop, as the
// parameter has been moved from.
StandIns::StandIns(const std::filesystem::path& dataFolder, const IClock& clock, Runtime& runtime, Desktop desktop)
    : clock(clock),
      desktop(std::move(desktop)),
      notifications(clock, runtime.GetScope(), runtime.OnFocusChanged, permission, this->desktop, writer,
                    dataFolder / "notifications.json"),
      analytics(writer, dataFolder / "analytics.jsonl"),
      mediation(runtime.GetScope(), runtime.AddOverlay()),
      links(this->desktop) {}

Device StandIns::AsDevice(PlatformIdentity platform, IPreferences& preferences) {
    return {.platform = platform,
            .clock = clock,
            .preferences = preferences,
            .notifications = notifications,
            .notificationPermission = permission,
            .analytics = analytics,
            .mediation = mediation,
            .attribution = attribution,
            .links = links,
            .network = network};
}

}  // namespace dogear
