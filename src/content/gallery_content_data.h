#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/enum_names.h"
#include "platform/core/sprite.h"

namespace dogear {

/// A chapter as the lobby offers it.
class StoryDetailsChapterData {
public:
    struct Fields {
        std::string id;
        std::string title;
        std::string description;
        int readingDurationMinutes = 0;
        int priceKeys = 0;
        bool isReleased = false;
    };

    explicit StoryDetailsChapterData(Fields fields) : fields(std::move(fields)) {}

    [[nodiscard]] const std::string& Id() const { return fields.id; }
    [[nodiscard]] const std::string& Title() const { return fields.title; }
    [[nodiscard]] const std::string& Description() const { return fields.description; }
    [[nodiscard]] int ReadingDurationMinutes() const { return fields.readingDurationMinutes; }
    /// 0 for a free chapter.
    [[nodiscard]] int PriceKeys() const { return fields.priceKeys; }
    /// False while it is announced but can't be played yet.
    [[nodiscard]] bool IsReleased() const { return fields.isReleased; }

private:
    Fields fields;
};

/// A story as the lobby offers it. A loaded catalogue gives every story at least one chapter.
class StoryDetailsData {
public:
    enum class StoryTag { Detective = 0, Romance = 1, Drama = 2 };
    enum class ReleaseType { Released = 0, Weekly = 1, ComingSoon = 2 };

    struct Fields {
        std::string id;
        Sprite posterLarge;
        Sprite posterSmall;
        Sprite titleIcon;
        std::string title;
        std::vector<StoryTag> tags;
        ReleaseType releaseType = ReleaseType::Released;
        int numberOfChapters = 0;
        std::vector<StoryDetailsChapterData> chapters;
    };

    explicit StoryDetailsData(Fields fields) : fields(std::move(fields)) {}

    [[nodiscard]] const std::string& Id() const { return fields.id; }
    [[nodiscard]] const Sprite& PosterLarge() const { return fields.posterLarge; }
    [[nodiscard]] const Sprite& PosterSmall() const { return fields.posterSmall; }
    [[nodiscard]] const Sprite& TitleIcon() const { return fields.titleIcon; }
    [[nodiscard]] const std::string& Title() const { return fields.title; }
    [[nodiscard]] const std::vector<StoryTag>& Tags() const { return fields.tags; }
    /// As in "Romance • Drama".
    [[nodiscard]] std::string TagsString() const;
    [[nodiscard]] ReleaseType Release() const { return fields.releaseType; }
    /// What progress bars count up to. Authored apart from `Chapters`, so it may be more, or 0.
    [[nodiscard]] int NumberOfChapters() const { return fields.numberOfChapters; }
    [[nodiscard]] const std::vector<StoryDetailsChapterData>& Chapters() const { return fields.chapters; }

    [[nodiscard]] const StoryDetailsChapterData* GetChapterData(std::string_view chapterId) const;
    /// Null outside the list.
    [[nodiscard]] const StoryDetailsChapterData* GetChapterData(int index) const;
    /// -1 if there is no such chapter.
    [[nodiscard]] int ChapterIndex(std::string_view chapterId) const;
    /// As readers and analytics count, from 1; 0 if there is no such chapter.
    [[nodiscard]] int ChapterNumber(std::string_view chapterId) const { return ChapterIndex(chapterId) + 1; }

private:
    Fields fields;
};

using StoryTag = StoryDetailsData::StoryTag;
using ReleaseType = StoryDetailsData::ReleaseType;

template <>
struct EnumNames<StoryTag> {
    static constexpr Enumerator<StoryTag> All[] = {
        {StoryTag::Detective, "Detective"}, {StoryTag::Romance, "Romance"}, {StoryTag::Drama, "Drama"}};
};

template <>
struct EnumNames<ReleaseType> {
    static constexpr Enumerator<ReleaseType> All[] = {
        {ReleaseType::Released, "Released"}, {ReleaseType::Weekly, "Weekly"}, {ReleaseType::ComingSoon, "ComingSoon"}};
};

namespace StoryTagExtensions {

/// What the gallery's filter and a poster call it.
[[nodiscard]] std::string Title(StoryTag tag);

}  // namespace StoryTagExtensions

/// The lobby's catalogue: the stories in the order of the gallery.
class GalleryContentData {
public:
    GalleryContentData() = default;
    explicit GalleryContentData(std::vector<StoryDetailsData> list) : list(std::move(list)) {}

    [[nodiscard]] const std::vector<StoryDetailsData>& StoryDetailsList() const { return list; }
    [[nodiscard]] const StoryDetailsData* GetStoryDetails(std::string_view id) const;

private:
    std::vector<StoryDetailsData> list;
};

}  // namespace dogear
