#include <gmock/gmock.h>

#include <regex>

#include "content/loading/settings_reader.h"
#include "host/socket_network.h"
#include "host/storage/files.h"
#include "services/real_time_service.h"
#include "support/game.h"
#include "support/time_server.h"

// The reader of settings.yaml is the one list of its keys. Each is held here to a test that sets it and sees what it
// does, so that a new setting can't be read and left unused, or used and left untried.
namespace dogear {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// The tests of these settings.
const ShowsSettings shown{
    {"timeServer", "Settings.TheTimeIsAskedOfTheServerThatTheFileNames"},
    {"sdk", "Settings.TheSdksAreStartedWithTheKeysOfTheFile"},
    {"notifications", "Settings.TheRemindersSayWhatTheFileSays"},
};

/// The keys at the top of settings.yaml that the game reads, as its reader asks for them of a file that gives none.
std::vector<std::string> KeysThatTheGameReads() {
    const TempFolder folder;
    folder.Write("settings.yaml", "{}");
    Mistakes mistakes(Mistakes::LeftOutKeys::AreMistakes);
    ReadSettings(ContentFolder(folder.Path()), GalleryContentData(), mistakes);
    std::vector<std::string> keys;
    const std::regex leftOut("'(\\w+)' is left out");
    for (const std::string& line : mistakes.Lines(Severity::Minor)) {
        if (std::smatch match; std::regex_search(line, match, leftOut)) keys.push_back(match[1]);
    }
    return keys;
}

/// Its settings, with the first `from` made `to`.
TestContent WithSettings(TestContent content, const std::string& from, const std::string& to) {
    std::string text = Files::Read(content.Path() / "settings.yaml");
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    content.folder->Write("settings.yaml", text);
    return content;
}

TEST(SettingsKeys, EachIsShownByATestOfWhatItDoes) {
    const std::vector<std::string> keys = KeysThatTheGameReads();
    ASSERT_THAT(keys, Contains("bonuses"));
    for (const std::string& key : keys) {
        ExpectTestsOf(key, ShowsSettings::All(), "name one that sets it and sees its effect in a ShowsSettings");
    }
}

// A value that the game only passes on, to a server or an SDK: the test shows where it arrives. The pilot asks only the
// server of its own option, so the time server's is shown by the objects that read and ask it.
TEST(Settings, TheTimeIsAskedOfTheServerThatTheFileNames) {
    const TimeServer server;
    const auto request = server.Answer(4'105'080'000, 0);
    const TempFolder folder;
    folder.Write("settings.yaml", "timeServer: \"" + server.Address() + "\"");
    Mistakes mistakes;
    const Settings settings = ReadSettings(ContentFolder(folder.Path()), GalleryContentData(), mistakes);

    const VirtualClock clock(*DateTime::FromIsoText("2031-06-01T08:00:00Z"));
    SocketNetwork network;
    RealTimeService service(clock, network, settings.timeServer);
    service.Start();
    EXPECT_EQ(service.UtcNow().ToIsoText(), "2030-01-31T12:00:00Z");
}

TEST(Settings, TheSdksAreStartedWithTheKeysOfTheFile) {
    Game game{WithSettings(Story({Line("Fog")}), "\nbonuses:",
                           "\nsdk: {sdkKey: ferry-sdk, adUnitId: ferry-video, developerKey: ferry-dev}\nbonuses:")};
    EXPECT_EQ(game.GetStandIns().mediation.SdkKey(), "ferry-sdk");
    EXPECT_EQ(game.GetStandIns().mediation.LoadedAdUnitId(), "ferry-video");
    EXPECT_EQ(game.GetStandIns().attribution.DeveloperKey(), "ferry-dev");
}

TEST(Settings, TheRemindersSayWhatTheFileSays) {
    Game game{WithSettings(Story({Line("Fog")}), "A key for you",
                           "Another key\n  notifications: [{storyId: ferry, title: The tide turns, body: Come back.}]"),
              Wallet{.keys = 0}};
    std::vector<std::string> titles;
    for (const auto& event : game.TakeEvents()) {
        if (event["kind"] == "notification") titles.push_back(event["title"]);
    }
    EXPECT_THAT(titles, ElementsAre("The tide turns", "Another key"));
}

}  // namespace
}  // namespace dogear
