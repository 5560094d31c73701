#include <gmock/gmock.h>

#include "economy/ads/attribution_service.h"
#include "support/economy_run.h"

namespace dogear {
namespace {

using namespace testing;

TEST(Mediation, WaitsLongerAfterEachFailedLoadAndAfreshAfterASuccess) {
    Phone phone;
    EconomyRun run(phone);
    std::vector<long> waits;
    std::optional<double> lastFailure;
    const auto subscription = run.device.mediation.OnLoadFailed.Subscribe([&] {
        const double now = run.clock.SteadySeconds();
        // Two failures lie a wait and a load apart, so the load is taken off. The first failure
        // has none before it and gives no number.
        if (lastFailure) waits.push_back(std::lround(now - *lastFailure - MediationStandIn::LoadSeconds));
        lastFailure = now;
    });

    run.standIns.mediation.SetFailsToLoad(true);
    // The waits double from 2 up to 64 and add up to 190, which leaves 10 seconds for the loads
    // between them.
    run.Wait(200);
    EXPECT_THAT(std::exchange(waits, {}), ElementsAre(2, 4, 8, 16, 32, 64, 64));
    run.mediation.DisplayRewardedVideoIfPossible([](auto) { FAIL(); }, [](auto) { FAIL(); });

    run.standIns.mediation.SetFailsToLoad(false);
    // Outlasts the longest wait, 64 seconds, so that another load is tried and succeeds.
    run.Wait(65);
    EXPECT_TRUE(run.mediation.IsRewardedVideoAvailable());
    // Without this, the gap across the success would be counted as a wait.
    lastFailure.reset();
    run.standIns.mediation.SetFailsToLoad(true);
    run.Wait(3);
    EXPECT_THAT(waits, ElementsAre(2));
}

TEST(Attribution, StartsOnlyOnMobilePlatformsAndWouldDebugElsewhere) {
    for (const auto platform : {PlatformIdentity::Android, PlatformIdentity::IPhone, PlatformIdentity::Desktop}) {
        SCOPED_TRACE(static_cast<int>(platform));
        Phone phone{.platform = platform};
        PhoneRun run(phone);
        const SdkSettings settings;
        const auto attribution = MakeAttributionService(run.device, settings);
        IntegrationContainer({attribution.get()}).StartIntegration();
        EXPECT_EQ(run.standIns.attribution.IsStarted(), platform != PlatformIdentity::Desktop);
        EXPECT_FALSE(run.standIns.attribution.IsDebug());

        // Only the mock is made off a phone, so the SDK's own service shows its debug rule when built by hand.
        AttributionService(run.device.attribution, platform, settings).StartService();
        EXPECT_EQ(run.standIns.attribution.IsDebug(), platform == PlatformIdentity::Desktop);
    }
}

}  // namespace
}  // namespace dogear
