#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/clock.h"
#include "platform/device/network.h"

namespace dogear {

/// The time that the economy goes by: a time server's, asked once at launch, so that a wrong device clock earns
/// nothing. Without an answer it is the device's.
///
/// Time known once is never given back: the saved game keeps the latest time that the game has known, no date is
/// stamped earlier than it, and a server that answers earlier is not believed. Else a clock set back for one launch,
/// or a server from the past, would date a wait early, and the true time would then end it at once.
class RealTimeService final : public IClock {
public:
    /// `timeServer` is as the settings give it. If it is empty, nobody is asked.
    RealTimeService(const IClock& clock, INetwork& network, std::string timeServer)
        : clock(clock), network(network), timeServer(std::move(timeServer)) {}

    /// Blocks for the name look-up and at most three seconds more. A failure is logged.
    void Start();

    /// After the saved game is read, with the latest time that it knew, if any. An answer of the server earlier than
    /// that gives way to it.
    void KeepLatestKnownTime(std::optional<DateTime> saved);

    /// Once the server has answered, it advances with the device's steady clock, so that setting the device's date
    /// during the run moves nothing.
    [[nodiscard]] DateTime UtcNow() const override;
    [[nodiscard]] double SteadySeconds() const override { return clock.SteadySeconds(); }
    /// The date to save for something that happens now: never before a time already known, though the device's
    /// clock, which goes for now without a server, may have been put back.
    [[nodiscard]] DateTime StampNow() const;
    /// Whether the server has answered.
    [[nodiscard]] bool IsTimeValid() const { return networkDateTime.has_value(); }

    /// A saved date from which a wait is counted, as it counts now. One that lies ahead of now, written after a time
    /// server's wrong answer or before the clock was put back, counts for the rest of the run from the moment it was
    /// first found ahead: a wait that counted from each moment that it is asked would never end.
    [[nodiscard]] DateTime WaitStart(DateTime saved) const;
    /// What a saved date ahead of now is to be saved as in its place, if anything. Only the server can tell that a
    /// date lies ahead: against the device's clock it may be the clock that was put back, and a date saved earlier
    /// would make the wait shorter for good.
    [[nodiscard]] std::optional<DateTime> CorrectedWaitStart(DateTime saved) const;
    /// Whole seconds until `intervalSeconds` have passed since the `WaitStart` of `saved`; 0 once they have. So no
    /// wait is ever longer than its interval.
    [[nodiscard]] int SecondsLeft(DateTime saved, int intervalSeconds) const;

private:
    [[nodiscard]] std::optional<DateTime> GetNetworkDateTime();

    const IClock& clock;
    INetwork& network;
    std::string timeServer;
    std::optional<DateTime> networkDateTime;
    double initialSystemDateTime = 0;  ///< When the server answered.
    /// Of this run and the runs before it. Each look at the time moves it on.
    mutable std::optional<DateTime> latestKnownTime;
    /// The dates found ahead of now, and the moment at which each was.
    mutable std::map<DateTime, DateTime> startsAheadOfNow;
};

}  // namespace dogear
