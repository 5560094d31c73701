/*
 * Builds one story from its story.yaml and its scenes. StoryReader first enters the races, hairs,
 * clothes, backgrounds and narrators in `names`, then the player and the characters, and reads the
 * chapters last, because their scenes look all of these up by id. The tables point into the
 * containers of `story`, so what has been entered must not move. The chapters are then sorted by
 * the catalogue, compared with what it releases, and followed from one to the next to find covers
 * left on. ReadStory turns a fatal mistake into null.
 */
#include "content/loading/story_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

#include "content/loading/scene_reader.h"

namespace dogear {
namespace {

constexpr const char* StoriesFolder = "stories";
constexpr const char* PlayerId = "player";

std::string FolderOf(const std::string& storyId) {
    return std::string(StoriesFolder) + "/" + storyId;
}

std::string FileOf(const std::string& storyId) {
    return FolderOf(storyId) + "/story.yaml";
}

/// Reads a list of things with ids into `things`, and enters them in `table`.
template <class Thing, class Read>
void Declare(const YamlValue& list, std::vector<Thing>& things, IdTable<Thing>& table, Read read) {
    // One slot for each item is enough, since the loop adds exactly one thing for each, whatever
    // mistakes it has. This counts on `things` being empty at the start.
    const auto items = list.Items();
    things.reserve(items.size());  // The table points into it.
    for (const YamlValue& item : items) {
        // Lives for one item only: its destructor, at the end of each turn, reports the keys that
        // `read` didn't ask for.
        YamlMap fields(item);
        const std::string id = table.ReadId(fields["id"]);
        table.Add(id, things.emplace_back(read(id, fields)));
    }
}

/// The pictures of one figure. The game fits each into the same box, on its bottom edge, so one drawn on a canvas
/// of another size than the first stands at another scale and place: shrunk, with its face behind the card.
class Figure {
public:
    Sprite Picture(const YamlValue& value) {
        PixelSize size;
        Sprite sprite = value.Picture(&size);
        // The size stays unset for a picture that is left out, not found, unreadable or not
        // measured, so none of these can become the one that the others are compared with.
        if (size.width <= 0) return sprite;
        // The first measured picture stays the measure for all later ones: of three that are 800,
        // 900 and 800 wide and equally high, only the second gets a warning.
        if (!first) {
            first = {value.Text(), size};
        } else if (size != first->size) {
            value.Warn(
                fmt::format("the picture {} is {} by {} pixels, and {} of the same figure {} by {}; the game "
                            "draws each of a figure's pictures in one box, so draw them all on one canvas size",
                            Quoted(value.Text()), size.width, size.height, Quoted(first->name), first->size.width,
                            first->size.height));
        }
        return sprite;
    }

private:
    struct First {
        std::string name;
        PixelSize size;
    };
    std::optional<First> first;
};

// Goes through the enumerators and not through the keys, so the result is in the enum's order
// however the file lists them. A key that names no emotion, or 'None', is never asked for, and
// YamlMap reports it as unknown.
std::vector<CharacterEmotionData> ReadEmotions(const YamlValue& value, Figure& figure) {
    YamlMap pictures(value);
    std::vector<CharacterEmotionData> emotions;
    for (const auto& [emotion, name] : EnumNames<EmotionType>::All) {
        if (emotion == EmotionType::None) continue;
        const YamlValue picture = pictures[name];
        if (picture.IsGiven()) emotions.push_back({emotion, figure.Picture(picture)});
    }
    return emotions;
}

/// Saved games know races and hair colours by their enumerators, so those have to differ like ids.
template <class Enum>
Enum ReadSavedEnumerator(const YamlValue& value, UniqueIds& used) {
    const Enum enumerator = value.Enumerator(Enum{});
    used.Claim(std::string(NameOf(enumerator)), value);
    return enumerator;
}

// Initializers in braces run in the order they are written, so the body is measured before the
// faces. As races are read before hairs and clothes, the first race's body normally sets the
// canvas size for all the player's layers.
RaceData ReadRace(const std::string& id, YamlMap& fields, UniqueIds& usedRaces, Figure& player) {
    RaceData race({
        .id = id,
        .uiName = fields["uiName"].ShownText(),
        .race = ReadSavedEnumerator<Race>(fields["race"], usedRaces),
        .bodySprite = player.Picture(fields["bodySprite"]),
        .characterEmotionDataArray = ReadEmotions(fields["emotions"], player),
    });
    race.SetIsBought(fields["isBought"].Flag());
    return race;
}

std::vector<HairColorData> ReadHairColors(const YamlValue& list, Figure& player) {
    // A new set for each hair: colors must differ within one hair, but two hairs may both come in
    // the same one.
    UniqueIds usedColors("color");
    auto colors = list.List([&usedColors, &player](const YamlValue& item) {
        YamlMap fields(item);
        return HairColorData({
            .name = fields["name"].ShownText(),
            .color = ReadSavedEnumerator<HairColor>(fields["color"], usedColors),
            .sprite = player.Picture(fields["sprite"]),
            .price = fields["price"].Count(),
            .analyticsName = fields["analyticsName"].Text(),
        });
    });
    if (colors.empty()) list.Warn("the hair has no colors");
    return colors;
}

HairData ReadHair(const std::string& id, YamlMap& fields, Figure& player) {
    return HairData(
        {id, fields["uiName"].ShownText(), fields["price"].Count(), ReadHairColors(fields["colors"], player)});
}

// Asking for 'isBought' is what makes the key known to YamlMap. The value is dropped, though one
// that is neither true nor false is still reported.
ClothesData ReadClothes(const std::string& id, YamlMap& fields, Figure& player) {
    // It may be written, but only the saved game says what is owned.
    std::ignore = fields["isBought"].Flag();
    return ClothesData({id, fields["uiName"].ShownText(), player.Picture(fields["sprite"]), fields["price"].Count()});
}

BackgroundData ReadBackground(const std::string& id, YamlMap& fields) {
    return {id, fields["sprite"].Picture()};
}

NarratorData ReadNarrator(const std::string& /*id*/, YamlMap& fields) {
    return NarratorData(fields["name"].ShownText());
}

// Good for one story: Read works on an rvalue only, as it moves `story` out and leaves the reader
// spent.
class StoryReader {
public:
    StoryReader(const ContentFolder& folder, const StoryDetailsData& details, Mistakes& mistakes)
        : folder(folder), details(details), mistakes(mistakes), story{.id = details.Id()} {}

    StoryData::Fields Read(const YamlValue& root) && {
        YamlMap fields(root);
        // The items come before the player, whose look refers to them, and the player before the
        // characters, so that the id 'player' is taken before a character can claim it.
        ReadItems(fields);
        Declare(fields["backgrounds"], story.backgroundsContainer.backgrounds, names.backgrounds, ReadBackground);
        Declare(fields["narrators"], story.narrators, names.narrators, ReadNarrator);
        ReadPlayer(fields["player"]);
        for (const YamlValue& item : fields["characters"].Items()) ReadCharacter(item);
        ReadChapters(fields["chapters"]);
        return std::move(story);
    }

private:
    void ReadItems(YamlMap& fields) {
        PlayerItemsContainer& items = story.playerItemsContainer;
        UniqueIds usedRaces("race");
        // All her layers are drawn over one another in the same box.
        Figure player;
        Declare(fields["races"], items.races, names.races, [&usedRaces, &player](const std::string& id, YamlMap& race) {
            return ReadRace(id, race, usedRaces, player);
        });
        Declare(fields["hairs"], items.hairs, names.hairs,
                [&player](const std::string& id, YamlMap& hair) { return ReadHair(id, hair, player); });
        Declare(fields["clothes"], items.clothes, names.clothes,
                [&player](const std::string& id, YamlMap& clothes) { return ReadClothes(id, clothes, player); });
        // A view into the vector, taken once all races are in. Adding a race after this could
        // leave it dangling.
        names.playerRaces = items.races;
    }

    void ReadPlayer(const YamlValue& value) {
        YamlMap fields(value);
        const PlayerData::Look look{.raceData = names.races.Optional(fields["raceData"]),
                                    .hairData = names.hairs.Optional(fields["hairData"]),
                                    .clothesData = names.clothes.Optional(fields["clothesData"])};
        story.playerData = std::make_unique<PlayerData>(fields["name"].ShownText(), look);
        names.player = story.playerData.get();
        // Scenes can name the player by this fixed id in the same way as the other characters.
        names.characters.Add(PlayerId, *names.player);
    }

    void ReadCharacter(const YamlValue& item) {
        YamlMap fields(item);
        const std::string id = names.characters.ReadId(fields["id"]);
        if (id == PlayerId) item.Warn("duplicate character id 'player', which always names the player character");
        // A new one for each character, so canvas sizes are compared only among the faces of the
        // same person.
        Figure figure;
        auto character =
            std::make_unique<CharacterData>(fields["name"].ShownText(), ReadEmotions(fields["emotions"], figure));
        // Each character has its own allocation, so the table's pointer stays good while the
        // vector grows, and no reserve is needed as in Declare.
        names.characters.Add(id, *story.characters.emplace_back(std::move(character)));
    }

    void ReadChapters(const YamlValue& list) {
        UniqueIds ids("chapter id");
        for (const YamlValue& item : list.Items()) {
            YamlMap fields(item);
            const std::string id = ids.Read(fields["id"]);
            // Asked for before the `continue` below; otherwise a skipped chapter would also be
            // told that its 'scenes' key is unknown.
            const YamlValue scenes = fields["scenes"];
            // The id becomes part of a folder path, so it has to pass as a file name. Of two
            // chapters with the same id the first is kept, and the scenes of the second are not
            // read.
            if (!CheckFileName(id, item.Where(), mistakes) || FindFirst(story.chapters, id, &ChapterData::Id)) continue;
            CheckPlaceInCatalogue(id, item);
            story.chapters.push_back(ReadChapter(id, scenes));
        }

        if (story.chapters.empty()) return list.Fail("the story has no chapters");
        // The lobby prices and opens the chapters in the catalogue's order, so play goes from one to the next in it.
        std::ranges::stable_sort(story.chapters, {}, [this](const ChapterData& chapter) {
            // Chapters that the catalogue doesn't know go last, and the stable sort keeps them in
            // the file's order: indexes 1, -1, 0 end up as 0, 1, -1.
            const int index = details.ChapterIndex(chapter.Id());
            return index < 0 ? std::numeric_limits<int>::max() : index;
        });
        for (const auto& listed : details.Chapters()) {
            if (listed.IsReleased() && !FindFirst(story.chapters, listed.Id(), &ChapterData::Id)) {
                list.Fail("the chapter " + Quoted(listed.Id()) + " is released in the catalogue, but missing here");
            }
        }
        ReportCoversLeftOn();
    }

    // Has to wait until all chapters are read, since the one that play goes on to may stand later
    // in the file. It moves the places out, so it can run only once.
    void ReportCoversLeftOn() {
        CoversLeftOn covers;
        for (auto& [chapterId, places] : placesOfSoundChapters) {
            covers.AddChapter(std::move(places), OpeningAfter(chapterId));
        }
        covers.Report(mistakes);
    }

    /// Where play goes on at the end of the chapter without leaving the game scene; null for the lobby.
    [[nodiscard]] const BaseNode* OpeningAfter(const std::string& chapterId) const {
        const int index = details.ChapterIndex(chapterId);
        const StoryDetailsChapterData* next = index < 0 ? nullptr : details.GetChapterData(index + 1);
        // From the chapter at index 1, play goes straight on only to the one at index 2, and only
        // if that is released and costs no keys.
        if (!next || next->PriceKeys() > 0 || !next->IsReleased()) return nullptr;
        const ChapterData* chapter = FindFirst(story.chapters, next->Id(), &ChapterData::Id);
        const SceneGraph* opening = chapter ? chapter->GetFirstScene() : nullptr;
        return opening ? opening->GetRootNode() : nullptr;
    }

    void CheckPlaceInCatalogue(const std::string& chapterId, const YamlValue& item) const {
        const int index = details.ChapterIndex(chapterId);
        if (index < 0) return item.Warn("the chapter " + Quoted(chapterId) + " is not in the catalogue");
        // Compares with the chapter kept just before, so for indexes 0, 2, 1 the third gets the
        // warning. If that one is not in the catalogue, its -1 is never the larger and nothing is
        // said. ReadChapters sorts them afterwards in either case.
        if (!story.chapters.empty() && index < details.ChapterIndex(story.chapters.back().Id())) {
            item.Warn("the chapter " + Quoted(chapterId) + " comes before " + Quoted(story.chapters.back().Id()) +
                      " in the catalogue");
        }
    }

    ChapterData ReadChapter(const std::string& id, const YamlValue& sceneList) {
        const auto* listed = details.GetChapterData(id);
        const bool isReleased = listed && listed->IsReleased();
        const auto sceneIds = sceneList.Items();
        if (isReleased && sceneIds.empty()) {
            sceneList.Fail("the chapter " + Quoted(id) + " is released, but has no scenes");
        }

        // A chapter that is still being written must not cost the reader those that are out.
        Mistakes inScenes;
        NodePlaces places;
        auto scenes = ReadScenes(folder, FolderOf(story.id) + "/" + id, sceneIds, names, inScenes, places);
        mistakes.Append(inScenes, isReleased ? Severity::Fatal : Severity::Contained);
        // Asks `inScenes` and not `mistakes`, so that fatal mistakes made elsewhere don't cost
        // this chapter its scenes. A chapter with fatal ones stays in the story without scenes, so
        // it still counts as present when ReadChapters looks for the released ones.
        if (inScenes.HasFatal()) {
            scenes.clear();
        } else {
            placesOfSoundChapters.emplace_back(id, std::move(places));
        }
        return {id, std::move(scenes)};
    }

    const ContentFolder& folder;
    const StoryDetailsData& details;
    Mistakes& mistakes;
    StoryData::Fields story;
    StoryNames names;
    /// Of the chapters whose scenes can be played.
    std::vector<std::pair<std::string, NodePlaces>> placesOfSoundChapters;
};

}  // namespace

std::unique_ptr<StoryData> ReadStory(const ContentFolder& folder, const ListedStory& listed, Mistakes& mistakes) {
    const StoryDetailsData& details = listed.details;
    if (!CheckFileName(details.Id(), listed.place, mistakes)) return nullptr;
    // Whatever is found at that path counts as written, so a coming-soon story is passed over in
    // silence only when nothing is there. For other stories a missing file goes on to YamlFile,
    // which reports it at the place in the catalogue.
    const bool isWritten = folder.Find(FileOf(details.Id())).status != ContentFolder::Status::Missing;
    if (!isWritten && details.Release() == ReleaseType::ComingSoon) return nullptr;

    const YamlFile file(folder, FileOf(details.Id()), listed.place, mistakes);
    if (!file.Root()) return nullptr;
    auto story = StoryReader(folder, details, mistakes).Read(*file.Root());
    // Fatal mistakes that `mistakes` held before the call count too, so a caller that shares it
    // between stories gets null for those that follow a bad one.
    return mistakes.HasFatal() ? nullptr : std::make_unique<StoryData>(std::move(story));
}

void CheckForUnlistedStories(const ContentFolder& folder, const GalleryContentData& gallery, Mistakes& mistakes) {
    for (const std::string& id : folder.Subfolders(StoriesFolder)) {
        // A folder without a story.yaml is not taken for a story, and nothing is said about it.
        if (!gallery.GetStoryDetails(id) && folder.Find(FileOf(id)).status == ContentFolder::Status::File) {
            mistakes.Add(Severity::Minor, {FileOf(id)}, "the story " + Quoted(id) + " is not in the catalogue");
        }
    }
}

}  // namespace dogear
