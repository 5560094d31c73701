/*
 * Writes a complete content folder to a temporary place: settings, a catalogue, one story and its
 * scenes, with the pictures they name. The files refer to each other by id and by path, so an id
 * changed in one has to be changed in the others too. A test starts from this sound state and uses
 * `Replace` to bring in the single difference it is about.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "support/picture_files.h"
#include "support/temp_folder.h"

namespace dogear {

/// A small content folder without a mistake. Its pictures have a header and no pixels.
class FerryFolder : public TempFolder {
public:
    // Paths are relative to the folder. A scene's is made of the ids of its story, chapter and
    // scene, as in ferry, one, quay.
    static constexpr const char* SettingsFile = "settings.yaml";
    static constexpr const char* CatalogueFile = "catalogue.yaml";
    static constexpr const char* StoryFile = "stories/ferry/story.yaml";
    static constexpr const char* QuayFile = "stories/ferry/one/quay.yaml";
    static constexpr const char* CabinFile = "stories/ferry/one/cabin.yaml";

    FerryFolder() {
        // Each picture that the catalogue and the story name must be in this list, or they would
        // point to a file that isn't there.
        for (const char* picture : {"poster", "body", "olive", "fair", "ink", "rust", "coat", "gown", "quay", "mara"}) {
            Write(std::string("art/") + picture + ".png", PictureFiles::Png(8, 8));
        }
        Write(SettingsFile, R"(startStoryId: ferry
timeServer: "127.0.0.1:123"
links: {appUrl: "https://example.org/app", supportUrl: "mailto:help@example.org", privacyPolicyUrl: "http://example.org/privacy", termsOfUseUrl: "https://example.org/terms"}
notifications:
  defaultNotificationData: {title: Come back, body: Soon.}
  notifications: [{storyId: ferry, title: The tide, body: Mara has news.}]
bonuses:
  rewardedAds: {numberOfAds: 3, adTimeIntervalSeconds: 3600, rewardValue: 2, rewardCurrency: Hard}
  purchaseOutfit: {reachProgression: [1, 3], bonusRewardValues: [1, 2], rewardCurrency: Key}
)");
        // The three chapters of ferry differ on purpose: one is released and has no price, two
        // costs a key, and three isn't marked as released. The story file describes only the first
        // two.
        Write(CatalogueFile, R"(stories:
  - id: ferry
    posterLarge: art/poster.png
    tags: [Romance, Drama]
    chapters:
      - {id: one, isReleased: true}
      - {id: two, priceKeys: 1, isReleased: true}
      - {id: three}
  - {id: later, releaseType: ComingSoon, chapters: [{id: one}]}
)");
        Write(StoryFile, R"(player: {name: Robin, raceData: olive, hairData: bob, clothesData: coat}
races:
  - {id: olive, race: Latinos, bodySprite: art/body.png, emotions: {Neutral: art/olive.png, Sad: art/olive.png}}
  - {id: fair, race: White, emotions: {Neutral: art/fair.png}}
hairs:
  - {id: bob, colors: [{color: Color2, sprite: art/ink.png}, {color: Color3, sprite: art/rust.png}]}
clothes:
  - {id: coat, sprite: art/coat.png}
  - {id: gown, sprite: art/gown.png, price: 20, isBought: true}
backgrounds: [{id: quay, sprite: art/quay.png}]
characters: [{id: mara, name: Mara, emotions: {Neutral: art/mara.png}}]
narrators: [{id: narrator, name: The harbour}]
chapters:
  - {id: one, scenes: [quay, cabin]}
  - {id: two, scenes: [deck]}
)");
        // At the fork the choices differ: the first has neither price nor output, the second costs
        // 10 and leads to the gown, and the third has a null output. Both branches name `leave` as
        // an output, which goes on to the cabin.
        Write(QuayFile, R"(nodes:
  - {id: start, type: Initial}
  - {id: fog, type: Context, narratorData: narrator, contextType: Bold, message: Fog.}
  - {id: greet, type: Dialog, characterData: mara, message: "{CustomName}? {CustomName}!",
     needUseCustomName: true, customNameData: player}
  - id: fork
    type: Interactive
    emotion: Neutral
    interactiveChoices: [{message: Stay}, {message: Follow, premiumCost: 10, output: dress}, {output: null}]
  - {id: stay, type: PlayerDialog, isThought: true, message: Not tonight., output: leave}
  - {id: dress, type: Dressing, clothesData: [gown], paidOutput: leave}
  - {id: pause, type: Delay, delay: 0.5}
  - {id: leave, type: NextScene, nextSceneGraph: cabin}
)");
        Write(CabinFile, "nodes:\n  - {id: start, type: Initial}\n  - {id: inside, type: Context}\n");
        Write("stories/ferry/two/deck.yaml", "nodes: [{id: start, type: Initial}, {id: aboard, type: Context}]");
    }

    // Changes only the first match: replacing "{id: one" in the catalogue alters ferry's chapter
    // and not that of `later`. Text that isn't found throws, as the test would otherwise run on
    // unchanged content and prove nothing.
    void Replace(const std::string& file, const std::string& from, const std::string& to) const {
        std::string text = Read(file);
        const size_t at = text.find(from);
        if (at == std::string::npos) throw std::invalid_argument(file + " doesn't hold " + from);
        Write(file, text.replace(at, from.size(), to));
    }

    // The canonical path has its symbolic links resolved, and asking for one throws if the picture
    // doesn't exist.
    [[nodiscard]] std::string Picture(const std::string& name) const {
        return std::filesystem::canonical(Path() / "art" / (name + ".png"));
    }
};

}  // namespace dogear
