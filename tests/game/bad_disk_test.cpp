#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "app/overlay/saving_notice.h"
#include "content/words.h"
#include "support/full_disk.h"
#include "support/game.h"

namespace dogear {
namespace {

namespace fs = std::filesystem;
using namespace testing;

/// While it lives, nothing in the folder can be written; by root neither, on the threads that start after it.
class ReadOnlyDisk {
public:
    explicit ReadOnlyDisk(fs::path folder) : folder(std::move(folder)) { SetWritable(false); }
    ~ReadOnlyDisk() { SetWritable(true); }

private:
    void SetWritable(bool isWritable) const {
        const fs::perm_options change = isWritable ? fs::perm_options::add : fs::perm_options::remove;
        fs::permissions(folder, fs::perms::owner_write, change);
        // The game's writer may still be putting a file in place, which is gone again by the time it is reached.
        std::error_code goneMeanwhile;
        for (auto entry = fs::recursive_directory_iterator(folder, goneMeanwhile);
             entry != fs::recursive_directory_iterator(); entry.increment(goneMeanwhile)) {
            fs::permissions(*entry, fs::perms::owner_write, change, goneMeanwhile);
        }

        __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
        __user_cap_data_struct capabilities[2]{};
        syscall(SYS_capget, &header, capabilities);
        // Root keeps the right to read anything, and loses only that to write anything.
        capabilities[0].effective = capabilities[0].permitted & ~(isWritable ? 0U : 1U << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header, capabilities);
    }

    fs::path folder;
};

struct BadDisk : Test {
    BadDisk() {
        game.Tap("Follow her");
        game.FlushPreferences();
    }

    /// The game starts and plays on that disk, and ends with its changes unwritten.
    void PlayOnInVain() {
        game.Relaunch();
        EXPECT_TRUE(game.Shows("Fog"));
        game.Continue();
        EXPECT_TRUE(game.Shows("Rain"));
        game.Restart();
    }

    void ExpectNothingLostAndSavingToWorkAgain(const std::string& reason) {
        game.Relaunch();
        EXPECT_THAT(game.TakeErrors(),
                    AllOf(Contains(AllOf(HasSubstr("UserDataKey"), HasSubstr(reason))),
                          Contains(HasSubstr("changes that could not be written")), Each(StartsWith("DiskWriter"))));
        EXPECT_TRUE(game.Shows("Fog"));
        EXPECT_EQ(game.Diamonds(), 55);

        game.Continue();
        game.Relaunch();
        EXPECT_TRUE(game.Shows("Rain"));
    }

    Game game{Story({"{id: fork, type: Interactive, interactiveChoices: [{message: Follow her, premiumCost: 10}]}",
                     Line("Fog"), Line("Rain")})};
};

TEST_F(BadDisk, AFullOneLosesNothingThatWasSavedAndTheLogSaysSo) {
    {
        const FullDisk disk(100);
        PlayOnInVain();
    }
    ExpectNothingLostAndSavingToWorkAgain("File too large");
}

TEST_F(BadDisk, AReadOnlyOneLosesNothingThatWasSavedAndTheLogSaysSo) {
    {
        const ReadOnlyDisk disk(game.DataPath());
        PlayOnInVain();
    }
    ExpectNothingLostAndSavingToWorkAgain("Permission denied");
}

TEST_F(BadDisk, WhileTheSaveCannotBeWrittenEveryScreenSaysSoUntilASaveSucceeds) {
    // What the writer found is shown at the end of the next frame.
    const auto writeAndLook = [this] {
        game.FlushPreferences();
        game.Wait(0.1);
    };
    writeAndLook();
    EXPECT_FALSE(game.Shows(Words::ProgressIsNotBeingSaved));
    {
        const FullDisk disk(100);
        game.Continue();
        writeAndLook();
        EXPECT_TRUE(game.Shows("Rain"));
        EXPECT_TRUE(game.Shows(Words::ProgressIsNotBeingSaved));
        game.LeaveToLobby();
        writeAndLook();
        EXPECT_TRUE(game.Shows(Words::ProgressIsNotBeingSaved));
    }
    writeAndLook();
    EXPECT_FALSE(game.Shows(Words::ProgressIsNotBeingSaved));
    EXPECT_THAT(game.TakeErrors(), Contains(AllOf(HasSubstr("UserDataKey"), HasSubstr("File too large"))));
}

}  // namespace
}  // namespace dogear
