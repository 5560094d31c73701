/*
 * Changes an Event's list of handlers, or destroys the Event, from inside a running Raise.
 */
#include "platform/core/event.h"

#include <gtest/gtest.h>

#include <string>

namespace dogear {
namespace {

TEST(Event, AHandlerAddedDuringARaiseWaitsForTheNextOne) {
    Event<> tapped;
    std::string heard;
    Subscription second;
    Subscription first = tapped.Subscribe([&] {
        heard += "1";
        // Drops the subscription whose handler is running. The second raise therefore adds "2"
        // alone.
        first.Reset();
        second = tapped.Subscribe([&] { heard += "2"; });
    });
    tapped.Raise();
    EXPECT_EQ(heard, "1");
    tapped.Raise();
    EXPECT_EQ(heard, "12");
}

TEST(Event, AHandlerMayRemoveOthersAndDestroyTheEvent) {
    auto changed = std::make_unique<Event<int>>();
    int sum = 0;
    Subscription removed;
    const Subscription first = changed->Subscribe([&](int) {
        removed.Reset();
        // The raise has to go on without the event: the last handler still gets its 7, while the
        // removed one would have added 700.
        changed.reset();
    });
    removed = changed->Subscribe([&](int value) { sum += value * 100; });
    const Subscription last = changed->Subscribe([&](int value) { sum += value; });
    changed->Raise(7);
    EXPECT_EQ(sum, 7);
}

}  // namespace
}  // namespace dogear
