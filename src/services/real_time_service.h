#pragma once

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

private:
    [[nodiscard]] std::optional<DateTime> GetNetworkDateTime();

    const IClock& clock;
    INetwork& network;
    std::string timeServer;
    std::optional<DateTime> networkDateTime;
    DateTime initialSystemDateTime;
};

}  // namespace dogear
