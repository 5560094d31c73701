/*
 * Builds on disk the YAML content from which a test starts a whole game. Chapters writes the
 * settings, has WriteStory write the files of each story, and joins the entries that it returns
 * into the catalogue. WriteStory puts the shared cast before a story's chapter list and leaves the
 * scene files to WriteScene. The ids in the catalogue, the story file and the folders, as in
 * stories/ferry/ch1/main.yaml, must change together.
 */
#include "support/test_content.h"

#include <fmt/core.h>

namespace dogear {
namespace {

// Starts with a line break, which ends the isDev line that Chapters puts before it.
constexpr const char* SettingsYaml = R"(
startStoryId: ferry
links: {appUrl: "https://example.org/app", supportUrl: "mailto:help@example.org",
        privacyPolicyUrl: "https://example.org/privacy", termsOfUseUrl: "https://example.org/terms"}
notifications:
  defaultNotificationData: {title: Your story is waiting, body: Pick up where you left off.}
  freeKeyTitle: A key for you
  freeKeyBody: Your next chapter is ready to open.
bonuses:
  rewardedAds: {numberOfAds: 3, adTimeIntervalSeconds: 3600, rewardValue: 2, rewardCurrency: Hard}
  dailyCheckIn: {timeIntervalSeconds: 86400, rewardValue: 1, rewardCurrency: Key}
  completeChapter: {reachProgression: [1, 3, 6], bonusRewardValues: [5, 10, 20], rewardCurrency: Hard}
  purchaseOutfit: {reachProgression: [1, 3], bonusRewardValues: [1, 2], rewardCurrency: Key}
)";

// Shared by both stories. The player's raceData, hairData and clothesData name entries of the
// lists below, so an id must be renamed in both places.
constexpr const char* CastYaml = R"(
player: {name: Robin, raceData: olive, hairData: bob, clothesData: raincoat}
races:
  - {id: olive, uiName: Olive, race: Latinos, bodySprite: olive.png,
     emotions: {Neutral: olive-neutral.png, Smile: olive-smile.png}}
  - {id: deep, uiName: Deep, race: Black, bodySprite: deep.png,
     emotions: {Neutral: deep-neutral.png, Smile: deep-smile.png}}
hairs:
  - id: bob
    uiName: Bob
    colors: [{color: Color1, name: Ink, analyticsName: ink, sprite: bob-ink.png},
             {color: Color2, name: Copper, analyticsName: copper, sprite: bob-copper.png}]
  - id: curls
    uiName: Curls
    colors: [{color: Color1, name: Ink, analyticsName: ink, sprite: curls-ink.png},
             {color: Color2, name: Copper, analyticsName: copper, sprite: curls-copper.png}]
clothes:
  - {id: raincoat, uiName: Raincoat, sprite: raincoat.png}
  - {id: jumper, uiName: Jumper, sprite: jumper.png}
  - {id: gown, uiName: Evening gown, sprite: gown.png, price: 20}
backgrounds:
  - {id: quay, sprite: quay.png}
  - {id: cabin, sprite: cabin.png}
characters:
  - {id: mara, name: Mara, emotions: {Neutral: mara-neutral.png, Sad: mara-sad.png}}
  - {id: finn, name: Finn, emotions: {Neutral: finn-neutral.png}}
narrators:
  - {id: narrator, name: The harbour}
)";

void WriteScene(const TempFolder& folder, const std::string& file, const std::vector<std::string>& nodes) {
    std::string yaml = "nodes:\n  - {id: start, type: Initial}\n";
    for (const std::string& node : nodes) yaml += "  - " + node + "\n";
    folder.Write(file, yaml);
}

/// Gives its entry of the catalogue.
std::string WriteStory(const TempFolder& folder, const std::string& id, const std::string& title,
                       const std::string& tags, const std::vector<TestChapter>& chapters) {
    std::string entry = fmt::format(
        "  - id: {0}\n    title: {1}\n    tags: [{2}]\n    posterLarge: {0}.png\n    posterSmall: {0}-small.png\n"
        "    titleIcon: {0}-title.png\n    numberOfChapters: {3}\n    chapters:\n",
        id, title, tags, chapters.size());
    std::string story = std::string(CastYaml) + "chapters:\n";

    int number = 0;
    for (const TestChapter& chapter : chapters) {
        ++number;
        // Doubled braces come out as single ones, and the bool as true or false: a first chapter
        // with the default values gives {id: ch1, title: Tide 1, priceKeys: 0, isReleased: true}.
        entry += fmt::format("      - {{id: ch{0}, title: Tide {0}, priceKeys: {1}, isReleased: {2}}}\n", number,
                             chapter.priceKeys, chapter.isReleased);
        // A chapter without nodes lists no scenes, one with nodes lists main, and one that has
        // laterNodes too lists main, later.
        const char* scenes = chapter.nodes.empty() ? "" : chapter.laterNodes.empty() ? "main" : "main, later";
        story += fmt::format("  - {{id: ch{}, scenes: [{}]}}\n", number, scenes);

        const std::string chapterFolder = fmt::format("stories/{}/ch{}/", id, number);
        if (!chapter.nodes.empty()) WriteScene(folder, chapterFolder + "main.yaml", chapter.nodes);
        if (!chapter.laterNodes.empty()) WriteScene(folder, chapterFolder + "later.yaml", chapter.laterNodes);
    }
    folder.Write("stories/" + id + "/story.yaml", story);
    return entry;
}

}  // namespace

TestContent Chapters(const std::vector<TestChapter>& chapters, bool isDev) {
    const auto folder = std::make_shared<TempFolder>();
    // SettingsYaml goes in as an argument, as its own braces would be read as placeholders in the
    // format string.
    folder->Write("settings.yaml", fmt::format("isDev: {}{}", isDev, SettingsYaml));
    // WriteStory also writes the story's files, so building this text creates them.
    folder->Write("catalogue.yaml",
                  "stories:\n" + WriteStory(*folder, "ferry", "The Last Ferry", "Detective, Drama", chapters) +
                      WriteStory(*folder, "letters", "Letters", "Romance", {{.nodes = {Line("Dear")}}}));
    // The shared pointer keeps the folder on disk until the last copy of the content is gone.
    return {folder};
}

}  // namespace dogear
