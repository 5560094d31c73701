/*
 * Starts the time service against a small local server and checks which time it then reports.
 * Start() asks once and has its outcome by the time it returns, so a test prepares the server's
 * answer first. An accepted answer sets a base that advances with the device's running time; after
 * a failure the service follows the device's clock. Answers count seconds from 1900, and
 * 4'105'080'000 is noon UTC on 2030-01-31.
 */
#include "services/real_time_service.h"

#include <gmock/gmock.h>

#include "host/socket_network.h"
#include "support/captured_log.h"
#include "support/time_server.h"

namespace dogear {
namespace {

using namespace testing;
using Bytes = TimeServer::Bytes;

const DateTime DeviceTime = *DateTime::FromIsoText("2031-06-01T08:00:00Z");

struct RealTime : Test {
    RealTimeService StartedWith(const std::string& address) {
        RealTimeService service(clock, network, address);
        service.Start();
        return service;
    }

    VirtualClock clock{DeviceTime};
    SocketNetwork network;
    TimeServer server;
    CapturedLog log;
};

TEST_F(RealTime, GoesByTheServerAndAdvancesWithTheDevice) {
    // The second number is the fraction in units of 1/2^32 second, so this adds half a second.
    // With the 9.5 advanced below, the service reaches 12:00:10.
    auto request = server.Answer(4'105'080'000, 1U << 31);
    const RealTimeService service = StartedWith(server.Address());

    Bytes expectedRequest(48);
    // In bits 00 011 011: no leap warning, version 3, mode 3 for a client. The other 47 bytes stay
    // zero.
    expectedRequest[0] = 0x1B;
    EXPECT_EQ(request.get(), expectedRequest);
    EXPECT_TRUE(service.IsTimeValid());
    clock.Advance(9.5);
    EXPECT_EQ(service.UtcNow(), DateTime::FromIsoText("2030-01-31T12:00:10Z"));
}

TEST_F(RealTime, OnceTheServerHasAnsweredTheDevicesDateMovesNothing) {
    auto request = server.Answer(4'105'080'000, 0);
    const RealTimeService service = StartedWith(server.Address());
    // Changing the date leaves the service alone and only the three advances of 5 seconds count,
    // which makes 12:00:15. A service without a server follows the changed date instead.
    for (const int days : {1, 30, -400}) {
        clock.SetUtcNow(clock.UtcNow().AddDays(days));
        clock.Advance(5);
    }
    EXPECT_EQ(service.UtcNow().ToIsoText(), "2030-01-31T12:00:15Z");
    EXPECT_EQ(StartedWith("").UtcNow(), clock.UtcNow());
}

TEST_F(RealTime, CountsFromTheAnswerOnADeviceThatHasBeenOnForWeeks) {
    // The device has been running for 40 days before the answer arrives. Only the 2 seconds after
    // it may be added.
    clock.Advance(40 * 86'400.0);
    auto request = server.Answer(4'105'080'000, 0);
    const RealTimeService service = StartedWith(server.Address());
    clock.Advance(2);
    EXPECT_EQ(service.UtcNow().ToIsoText(), "2030-01-31T12:00:02Z");
}

TEST_F(RealTime, AnAnswerFromBeforeTheBuildOrATimeKnownBeforeIsNotBelieved) {
    constexpr std::uint32_t Noon = 4'105'080'000;  // 2030-01-31T12:00:00Z
    constexpr std::uint32_t In1999 = 3'124'137'600;
    auto request = server.Answer(In1999, 0);
    RealTimeService fromThePast = StartedWith(server.Address());
    EXPECT_FALSE(fromThePast.IsTimeValid());
    EXPECT_EQ(fromThePast.UtcNow(), DeviceTime);
    // Taking the lines out empties the log, so the next check sees only what came later.
    EXPECT_THAT(std::exchange(log.infos, {}),
                ElementsAre(AllOf(StartsWith("Fail to receive true time. Exception message: The answer, "
                                             "1999-01-01T00:00:00Z, is before the game was built"))));

    // The device's clock goes for now, but a date is stamped no earlier than what was known.
    const DateTime known = DeviceTime.AddDays(3);
    fromThePast.KeepLatestKnownTime(known);
    EXPECT_EQ(fromThePast.UtcNow(), DeviceTime);
    EXPECT_EQ(fromThePast.StampNow(), known);

    request = server.Answer(Noon, 0);
    RealTimeService behind = StartedWith(server.Address());
    // Here the answer was accepted but lies two days before the known time, which becomes the new
    // base: five seconds later it is 12:00:05 on 2 February. For the last service the known time
    // is the earlier one and changes nothing.
    behind.KeepLatestKnownTime(*DateTime::FromIsoText("2030-02-02T12:00:00Z"));
    clock.Advance(5);
    EXPECT_EQ(behind.UtcNow().ToIsoText(), "2030-02-02T12:00:05Z");
    EXPECT_THAT(log.infos, ElementsAre(HasSubstr("is earlier than a time known before")));

    request = server.Answer(Noon, 0);
    RealTimeService ahead = StartedWith(server.Address());
    ahead.KeepLatestKnownTime(*DateTime::FromIsoText("2030-01-30T12:00:00Z"));
    EXPECT_EQ(ahead.StampNow().ToIsoText(), "2030-01-31T12:00:00Z");
}

TEST_F(RealTime, ReadsALongerAnswerFromAfterTheRollOver) {
    // The 32-bit seconds run out on 2036-02-07 at 06:28:16 and start again at 0, so 4 means
    // 06:28:20. Bytes beyond the first 48 are ignored.
    const auto request = server.Answer(4, 0, 68);
    EXPECT_EQ(StartedWith(server.Address()).UtcNow().ToIsoText(), "2036-02-07T06:28:20Z");
}

TEST_F(RealTime, EveryFailureIsOneLineAndLeavesTheDeviceClock) {
    const auto expectFailure = [this](const std::string& address) {
        const RealTimeService service = StartedWith(address);
        EXPECT_FALSE(service.IsTimeValid()) << address;
        EXPECT_EQ(service.UtcNow(), DeviceTime);
        EXPECT_THAT(std::exchange(log.infos, {}),
                    ElementsAre(StartsWith("Fail to receive true time. Exception message: ")));
    };

    // One byte short of a full answer. The next is long enough, but its time is zero, which counts
    // as no time.
    auto request = server.Answer(4'105'080'000, 0, 47);
    expectFailure(server.Address());
    request = server.Answer(0, 0);
    expectFailure(server.Address());

    // The temporary server is gone at the end of this line, leaving a port on which nobody
    // listens.
    const std::uint16_t closedPort = TimeServer().port;
    expectFailure(fmt::format("127.0.0.1:{}", closedPort));
    expectFailure(fmt::format("[::1]:{}", closedPort));
    expectFailure("127.0.0.1:99999");
    expectFailure("127.0.0.1:");
}

TEST_F(RealTime, AnAnswerThatIsNoServersTimeIsRefused) {
    struct Case {
        std::uint32_t header;
        bool isTime;
    };
    // Byte 0: leap indicator (2 bits), version (3), mode (3). Byte 1: stratum.
    for (const auto [header, isTime] :
         {Case{0x2401'0000, true}, Case{0x0C02'0000, true}, Case{0x640F'0000, true}, Case{0xE401'0000, false},
          Case{0x2400'0000, false}, Case{0xE400'0000, false}, Case{0x0401'0000, false}, Case{0x2C01'0000, false},
          Case{0x3C01'0000, false}, Case{0x2301'0000, false}, Case{0x2501'0000, false}, Case{0x2001'0000, false}}) {
        auto request = server.Answer(4'105'080'000, 0, 48, header);
        const RealTimeService service = StartedWith(server.Address());
        EXPECT_EQ(service.IsTimeValid(), isTime) << std::hex << header;
        EXPECT_EQ(service.UtcNow().ToIsoText(), isTime ? "2030-01-31T12:00:00Z" : DeviceTime.ToIsoText());
        EXPECT_THAT(std::exchange(log.infos, {}),
                    AllOf(SizeIs(isTime ? 0 : 1), Each(StartsWith("Fail to receive true time. Exception message: "))));
    }
}

TEST_F(RealTime, ASilentServerIsGivenUpOnAndAnUnnamedOneIsNotAsked) {
    Bytes buffer(48);
    // The server's port is open but no answer was prepared, so the wait runs out.
    EXPECT_THROW(network.ExchangeDatagram("127.0.0.1", server.port, buffer, std::chrono::milliseconds(1)),
                 NetworkError);
    // An empty address means no request, so unlike a failure it logs nothing.
    EXPECT_FALSE(StartedWith("").IsTimeValid());
    EXPECT_THAT(log.infos, IsEmpty());
}

}  // namespace
}  // namespace dogear
