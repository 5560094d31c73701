/*
 * Checks the checkers: that random play really reaches the rare corners of the content, and that
 * the auditor objects when something is wrong. The first test strikes sights off a list, seed by
 * seed, until none is left; the second breaks a running game in two ways and expects a complaint
 * about each.
 */
#include <gmock/gmock.h>

#include "monkey/monkey.h"

// CTest also runs `dogear-monkey` itself. These tests are about whether its passing means anything.
namespace dogear {
namespace {

using namespace testing;

Options DenseContent() {
    return {.assetsFolder = DOGEAR_BUILD_DIR "/assets", .contentFolder = DOGEAR_BUILD_DIR "/monkey-content"};
}

TEST(Monkey, GetsEverywhere) {
    std::set<std::string> unseen{"maze/three/out/end", "postcard/only/card/end", "premiumButton",
                                 "paidApplyButton",    "cancelButton",           "rateButton",
                                 "inputField",         "restartChapterButton",   "restartStoryButton",
                                 "collectButton",      "advertButton",           "notificationSwitch"};
    for (const char* node : {"narration", "title", "backdrop", "delay", "line", "camera", "picture", "choice"}) {
        unseen.insert(std::string("wardrobe over maze/one/gate/") + node);
    }

    // It stops at the first seed that empties the list, and whatever 40 seeds have not reached is
    // printed by the last check.
    for (unsigned seed = 1; seed <= 40 && !unseen.empty(); ++seed) {
        Monkey monkey(DenseContent(), seed);
        ASSERT_NO_THROW(monkey.Play(2000)) << "dogear-monkey --content build/monkey-content --seed " << seed;
        for (const std::string& sight : monkey.Seen()) unseen.erase(sight);
    }
    EXPECT_THAT(unseen, IsEmpty());
}

TEST(Monkey, NoticesAnUnreportedGiftAndALoggedError) {
    Pilot pilot({.game = DenseContent()});
    Auditor auditor(pilot);
    const auto check = [&auditor] { auditor.Check(); };
    // A clean pass first, so that the later complaints can be put down to the changes: one diamond
    // added to 65 without a report, then a load that logs an error.
    EXPECT_NO_THROW(check());

    pilot.Services().userDataService.GetUserData().GetWalledData().AddHardCurrency(1);
    EXPECT_THAT(check, ThrowsMessage<std::runtime_error>(HasSubstr("66 diamonds")));
    pilot.Services().userDataService.LoadUserData();
    EXPECT_THAT(check, ThrowsMessage<std::runtime_error>(HasSubstr("Logged as error")));
}

}  // namespace
}  // namespace dogear
