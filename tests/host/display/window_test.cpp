/*
 * Expects a window to throw, naming the missing display, under SDL drivers that show nothing and
 * under one that doesn't exist.
 */
#include "host/display/window.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace dogear {
namespace {

TEST(Window, RefusesToOpenWhereNobodyCouldSeeIt) {
    for (const char* driver : {"dummy", "offscreen", "no-such-driver"}) {
        setenv("SDL_VIDEODRIVER", driver, 1);
        EXPECT_THAT([] { Window window({}); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
    }
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace dogear
