/*
 * Turns the catalogue's YAML into a list of stories, each paired with the place of its list item.
 * ReadCatalogue opens the file and hands the items of "stories" to ReadDetails, which hands the
 * "chapters" of a story on to ReadChapters. A mistake doesn't stop the reading: it is noted at the
 * value that caused it, so a list can come back together with fatal mistakes, and only the
 * Mistakes object tells.
 */
#include "content/loading/catalogue_reader.h"

#include <utility>

#include "content/loading/id_table.h"

namespace dogear {
namespace {

constexpr const char* FileName = "catalogue.yaml";

std::vector<StoryDetailsChapterData> ReadChapters(const YamlValue& list) {
    // Made anew for each story, so two stories may both have a chapter "1"; the ids of the stories
    // share one set.
    UniqueIds ids("chapter id");
    // The flag lives in the closure, and `mutable` lets a call change it. The exchange must stay
    // left of the `&&`, so that it also runs for a free chapter: prices 0, 5 then give no warning,
    // while 5, 0 give one.
    auto chapters = list.List([&ids, isFirst = true](const YamlValue& item) mutable {
        YamlMap chapter(item);
        const YamlValue price = chapter["priceKeys"];
        const int priceKeys = price.Count();
        // The lobby asks a price only of a chapter after one that was read.
        if (std::exchange(isFirst, false) && priceKeys > 0) {
            price.Warn("the first chapter plays free: a price is asked only of a chapter after one that was read");
        }
        return StoryDetailsChapterData({
            .id = ids.Read(chapter["id"]),
            .title = chapter["title"].ShownText(),
            .description = chapter["description"].ShownText(),
            .readingDurationMinutes = chapter["readingDurationMinutes"].Count(),
            .priceKeys = priceKeys,
            .isReleased = chapter["isReleased"].Flag(),
        });
    });
    if (chapters.empty()) list.Fail("the story has no chapters; list at least one, released or not");
    return chapters;
}

StoryDetailsData ReadDetails(const YamlValue& item, UniqueIds& ids) {
    YamlMap story(item);
    return StoryDetailsData({
        .id = ids.Read(story["id"]),
        .posterLarge = story["posterLarge"].Picture(),
        .posterSmall = story["posterSmall"].Picture(),
        .titleIcon = story["titleIcon"].Picture(),
        .title = story["title"].ShownText(),
        .tags = story["tags"].List([](const YamlValue& tag) { return tag.Enumerator(StoryTag::Detective); }),
        .releaseType = story["releaseType"].Enumerator(ReleaseType::Released),
        .numberOfChapters = story["numberOfChapters"].Count(),
        .chapters = ReadChapters(story["chapters"]),
    });
}

}  // namespace

std::vector<ListedStory> ReadCatalogue(const ContentFolder& folder, Mistakes& mistakes) {
    const YamlFile file(folder, FileName, {FileName}, mistakes);
    if (!file.Root()) return {};

    YamlMap catalogue(*file.Root());
    const YamlValue list = catalogue["stories"];
    UniqueIds ids("story id");
    auto stories = list.List([&ids](const YamlValue& item) {
        return ListedStory{ReadDetails(item, ids), item.Where()};
    });
    if (stories.empty()) list.Fail("the catalogue has no stories");
    return stories;
}

}  // namespace dogear
