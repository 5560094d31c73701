#include "host/desktop.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdlib>

#include "support/temp_folder.h"

namespace dogear {
namespace {

/// The only programs to be found are the test's own, so nothing is really opened or shown.
struct RealDesktop : testing::Test {
    RealDesktop() {
        setenv("PATH", programs.Path().c_str(), 1);
        mkfifo((programs.Path() / "heard").c_str(), 0600);
    }
    ~RealDesktop() override { setenv("PATH", usualPath.c_str(), 1); }

    void Install(const std::string& name) const {
        programs.Write(name, "#!/bin/sh\nprintf '[%s]' \"$@\" >\"$PATH/heard\"\n");
        std::filesystem::permissions(programs.Path() / name, std::filesystem::perms::owner_all);
    }
    /// Waits for a program to tell what it was given.
    [[nodiscard]] std::string Arguments() const { return programs.Read("heard"); }

    const std::string usualPath = std::getenv("PATH");
    const TempFolder programs;
    const Desktop desktop = Desktop::Real();
};

TEST_F(RealDesktop, HandsALinkOverAsItIs) {
    Install("xdg-open");
    desktop.openUrl("nowhere:a b;$HOME");
    EXPECT_EQ(Arguments(), "[nowhere:a b;$HOME]");
}

TEST_F(RealDesktop, ShowsANotificationWhereItCanAndNeverTakesItsTextForAnOption) {
    desktop.showNotification("Unseen", "");
    Install("notify-send");
    desktop.showNotification("--help", "`A key`");
    EXPECT_EQ(Arguments(), "[--app-name=Dogear][--][--help][`A key`]");
}

}  // namespace
}  // namespace dogear
