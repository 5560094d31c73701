/*
 * Asks a time server once and from then on derives the current time from that answer plus the
 * steady clock's advance; without an answer the device's clock serves. Start comes first, then
 * KeepLatestKnownTime, which may replace the answer with a later saved time. Each reading goes
 * through UtcNow, which also raises the latest known time that StampNow relies on. The wait
 * methods build on the same reading, so a saved date ahead of now can't stretch a wait.
 */
#include "services/real_time_service.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "content/settings/time_server.h"
#include "platform/core/log.h"

namespace dogear {
namespace {

// SNTP, as in RFC 4330.
using Packet = std::array<std::uint8_t, 48>;
constexpr std::uint8_t ClientRequest = 0x1B;  // No leap warning, version 3, mode 3.
constexpr int ServerMode = 4;
constexpr size_t TransmitTimeOffset = 40;
constexpr std::uint64_t EraSeconds = std::uint64_t{1} << 32;
constexpr std::chrono::milliseconds ReceiveTimeout{3000};

// The highest byte comes first: 0, 0, 1, 2 gives 258. The 64-bit result leaves callers room to add
// an era or multiply by 1000.
std::uint64_t BigEndianWord(const Packet& packet, size_t offset) {
    std::uint64_t word = 0;
    for (size_t i = offset; i < offset + 4; ++i) word = (word << 8) | packet[i];
    return word;
}

/// A server that refuses to serve, or that is no server, still answers: none of that is a time.
void CheckHeader(const Packet& packet) {
    // Three fields share the first byte: 0x24 is 00 100 100 in bits, so leap 0, version 4, mode 4,
    // which passes.
    const int leapIndicator = packet[0] >> 6;
    const int version = (packet[0] >> 3) & 7;
    const int mode = packet[0] & 7;
    const int stratum = packet[1];
    if (leapIndicator == 3) throw NetworkError("The server's clock is not synchronised");
    if (version < 1 || version > 4) throw NetworkError(fmt::format("The answer is of version {}", version));
    if (mode != ServerMode) throw NetworkError(fmt::format("The answer is of mode {}, not a server's", mode));
    if (stratum == 0) throw NetworkError("The server refuses to answer");
}

/// The day that this game was built: whatever a server says, it is no earlier.
DateTime BuildDay() {
    // "Mmm dd yyyy", in English whatever the machine's language: the months' initials in their order.
    const std::string_view date = __DATE__;
    constexpr std::string_view Months = "JanFebMarAprMayJunJulAugSepOctNovDec";
    // The position is 0 for Jan, 3 for Feb and 33 for Dec, which gives 1, 2 and 12.
    const int month = static_cast<int>(Months.find(date.substr(0, 3)) / 3) + 1;
    // atoi skips the space that pads a one-digit day and stops at the one before the year.
    const int day = std::atoi(date.data() + 4);
    const int year = std::atoi(date.data() + 7);
    return DateTime::FromCivil({.year = year, .month = month, .day = day}, DateTimeKind::Utc).value();
}

DateTime TransmitTime(const Packet& packet) {
    std::uint64_t seconds = BigEndianWord(packet, TransmitTimeOffset);
    const std::uint64_t fraction = BigEndianWord(packet, TransmitTimeOffset + 4);
    // Must precede the era correction, which would turn an empty field into a date in 2036.
    if (seconds == 0 && fraction == 0) throw NetworkError("The answer holds no time");
    // The count rolls over in 2036: without its top bit it is a time after that, not one before 1968.
    if (seconds < EraSeconds / 2) seconds += EraSeconds;

    // The fraction counts in units of 1/2^32 second: 0x80000000 gives 500 milliseconds.
    const auto milliseconds = static_cast<std::int64_t>(seconds * 1000 + ((fraction * 1000) >> 32));
    const DateTime epoch = DateTime::FromCivil({.year = 1900}, DateTimeKind::Utc).value();
    return epoch.AddTicks(milliseconds * (DateTime::TicksPerSecond / 1000));
}

}  // namespace

void RealTimeService::Start() {
    networkDateTime = GetNetworkDateTime();
    // Read after the exchange has returned, so the time spent waiting for the server is not added
    // to its answer.
    initialSystemDateTime = clock.SteadySeconds();
}

void RealTimeService::KeepLatestKnownTime(std::optional<DateTime> saved) {
    if (!saved) return;
    if (networkDateTime && *networkDateTime < *saved) {
        Log::Info("The time server's answer, {}, is earlier than a time known before, {}, which the game goes on from",
                  networkDateTime->ToIsoText(), saved->ToIsoText());
        // The steady reading from Start stays as it is: with 12:00 saved, the time five seconds
        // after Start is 12:00:05.
        networkDateTime = saved;
    }
    latestKnownTime = std::max(latestKnownTime.value_or(*saved), *saved);
}

DateTime RealTimeService::UtcNow() const {
    DateTime now = clock.UtcNow();
    if (networkDateTime) {
        const double elapsed = clock.SteadySeconds() - initialSystemDateTime;
        now = networkDateTime->AddTicks(std::llround(elapsed * DateTime::TicksPerSecond));
    }
    // Only ever raised. If the clock falls back, now is still returned as it is, and StampNow
    // makes up the difference.
    if (!latestKnownTime || *latestKnownTime < now) latestKnownTime = now;
    return now;
}

DateTime RealTimeService::StampNow() const {
    // Has to run before the dereference below, since it guarantees that latestKnownTime holds a
    // value.
    const DateTime now = UtcNow();
    return std::max(now, *latestKnownTime);
}

DateTime RealTimeService::WaitStart(DateTime saved) const {
    const DateTime now = UtcNow();
    // try_emplace keeps the first moment: a date of 15:00 first asked about at 12:00 still yields
    // 12:00 when asked again at 12:10.
    return saved <= now ? saved : startsAheadOfNow.try_emplace(saved, now).first->second;
}

std::optional<DateTime> RealTimeService::CorrectedWaitStart(DateTime saved) const {
    if (!IsTimeValid() || saved <= UtcNow()) return std::nullopt;
    return WaitStart(saved);
}

int RealTimeService::SecondsLeft(DateTime saved, int intervalSeconds) const {
    return UtcNow().WholeSecondsUntil(WaitStart(saved).AddSeconds(intervalSeconds));
}

std::optional<DateTime> RealTimeService::GetNetworkDateTime() {
    if (timeServer.empty()) return std::nullopt;
    // Every NetworkError, from the checks here or in the helpers, ends in the one catch below, so
    // a bad answer is treated like none.
    try {
        const auto server = ParseTimeServer(timeServer);
        if (!server) throw NetworkError("Invalid address");
        // The remaining 47 bytes are zero. The same buffer is then checked as the answer.
        Packet packet{ClientRequest};
        if (network.ExchangeDatagram(server->host, server->port, packet, ReceiveTimeout) < packet.size()) {
            throw NetworkError("The answer is too short");
        }
        CheckHeader(packet);
        const DateTime answer = TransmitTime(packet);
        if (const DateTime built = BuildDay(); answer < built) {
            throw NetworkError(fmt::format("The answer, {}, is before the game was built, on {}", answer.ToIsoText(),
                                           built.ToIsoText()));
        }
        return answer;
    } catch (const NetworkError& error) {
        Log::Info("Fail to receive true time. Exception message: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace dogear
