#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/clock.h"
#include "platform/device/network.h"

namespace dogear {

/// The time that the economy goes by: a time server's, asked once at launch, so that a wrong device clock earns
/// nothing. Without an answer it is the device's.
class RealTimeService {
public:
    /// `timeServer` is as the settings give it. If it is empty, nobody is asked.
    RealTimeService(const IClock& clock, INetwork& network, std::string timeServer)
        : clock(clock), network(network), timeServer(std::move(timeServer)) {}

    /// Blocks for the name look-up and at most three seconds more. A failure is logged.
    void Start();

    /// It advances with the device's clock, so it also follows a change of that clock during the run.
    [[nodiscard]] DateTime UtcNow() const;
    /// Whether the server has answered.
    [[nodiscard]] bool IsTimeValid() const { return networkDateTime.has_value(); }

    /// A saved date from which a wait is counted, as it counts now: one that lies ahead of now, written after a
    /// time server's wrong answer or before the clock was put back, counts as now. A wait that keeps its start should
    /// keep this one, or it would begin anew every time it is asked.
    [[nodiscard]] DateTime WaitStart(DateTime saved) const { return std::min(saved, UtcNow()); }
    /// Whole seconds until `intervalSeconds` have passed since the `WaitStart` of `saved`; 0 once they have. So no
    /// wait is ever longer than its interval.
    [[nodiscard]] int SecondsLeft(DateTime saved, int intervalSeconds) const;

private:
    [[nodiscard]] std::optional<DateTime> GetNetworkDateTime();

    const IClock& clock;
    INetwork& network;
    std::string timeServer;
    std::optional<DateTime> networkDateTime;
    DateTime initialSystemDateTime;
};

}  // namespace dogear
