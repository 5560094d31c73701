#include "content/loading/catalogue_reader.h"

#include "content/loading/id_table.h"

namespace dogear {
namespace {

constexpr const char* FileName = "catalogue.yaml";

std::vector<StoryDetailsChapterData> ReadChapters(const YamlValue& list) {
    UniqueIds ids("chapter id");
    auto chapters = list.List([&ids](const YamlValue& item) {
        YamlMap chapter(item);
        return StoryDetailsChapterData({
            .id = ids.Read(chapter["id"]),
            .title = chapter["title"].Text(),
            .description = chapter["description"].Text(),
            .readingDurationMinutes = chapter["readingDurationMinutes"].Count(),
            .priceKeys = chapter["priceKeys"].Count(),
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
        .title = story["title"].Text(),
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
