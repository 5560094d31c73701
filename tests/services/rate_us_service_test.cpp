/*
 * Checks when the rating prompt may appear and what a rating does. The Phone keeps the prompt's
 * history, and each ServicesRun built on it is a new launch.
 */
#include <gmock/gmock.h>

#include "support/captured_log.h"
#include "support/services_run.h"

namespace dogear {
namespace {

constexpr int Day = 86'400;

TEST(RateUs, ACloseNeedsALaterLaunchAnd24DaysAndTheThirdIsTheLast) {
    Phone phone;
    const TimeZone zone(TimeZone::Tokyo);
    {
        ServicesRun run(phone);
        EXPECT_TRUE(run.rateUs.ShouldShow());
        run.rateUs.PopupClosed();
        // Thirty days are long enough, but this is still the launch in which the prompt was
        // closed.
        run.Away(30 * Day);
        EXPECT_FALSE(run.rateUs.ShouldShow());
    }
    EXPECT_TRUE(ServicesRun(phone).rateUs.ShouldShow());

    ServicesRun(phone).rateUs.PopupClosed();
    // One second short of 24 days; the next advance completes them exactly.
    phone.clock.Advance(24 * Day - 1);
    EXPECT_FALSE(ServicesRun(phone).rateUs.ShouldShow());
    phone.clock.Advance(1);
    EXPECT_TRUE(ServicesRun(phone).rateUs.ShouldShow());

    ServicesRun(phone).rateUs.PopupClosed();
    phone.clock.Advance(100 * Day);
    EXPECT_FALSE(ServicesRun(phone).rateUs.ShouldShow());
}

TEST(RateUs, AnyRatingEndsThePromptAndOnlyFiveStarsOpenTheStore) {
    Phone phone;
    ServicesRun run(phone);
    run.rateUs.Rate(4);
    EXPECT_FALSE(run.rateUs.ShouldShow());
    EXPECT_THAT(run.openedLinks, testing::IsEmpty());
    // A rating still works after the prompt has ended.
    run.rateUs.Rate(5);
    EXPECT_THAT(run.openedLinks, testing::ElementsAre("https://example.org/app"));
}

TEST(RateUs, TheStoreIsOpenedOnlyByAWebOrMailLink) {
    Phone phone;
    ServicesRun run(phone);
    const CapturedLog log;
    for (const char* url : {"https://example.org/app", "HTTP://example.org/app", "mailto:a@example.org", "",
                            "file:///etc/passwd", "javascript:alert(1)", "market://details", "https", "http:"}) {
        run.settings.links.AppUrl = url;
        // The scheme is compared without regard to case, and a scheme with nothing after it is
        // refused. Three of the nine links open, and each of the other six logs one error.
        run.rateUs.Rate(5);
    }
    EXPECT_THAT(run.openedLinks,
                testing::ElementsAre("https://example.org/app", "HTTP://example.org/app", "mailto:a@example.org"));
    EXPECT_THAT(log.errors, testing::SizeIs(6));
}

}  // namespace
}  // namespace dogear
