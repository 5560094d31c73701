/*
 * Looks up stories and chapters by id or index and makes the text of a story's tags. The lookups
 * return pointers into the lists, which the caller doesn't own.
 */
#include "content/gallery_content_data.h"

#include "content/find_first.h"
#include "content/words.h"

namespace dogear {

std::string StoryTagExtensions::Title(StoryTag tag) {
    switch (tag) {
        case StoryTag::Detective: return Words::Detective;
        case StoryTag::Romance: return Words::Romance;
        case StoryTag::Drama: return Words::Drama;
    }
    // Reached only by a value that is no enumerator.
    return {};
}

std::string StoryDetailsData::TagsString() const {
    std::string text;
    for (const StoryTag tag : fields.tags) {
        if (!text.empty()) text += " • ";
        text += StoryTagExtensions::Title(tag);
    }
    return text;
}

const StoryDetailsChapterData* StoryDetailsData::GetChapterData(std::string_view chapterId) const {
    return FindFirst(fields.chapters, chapterId, &StoryDetailsChapterData::Id);
}

const StoryDetailsChapterData* StoryDetailsData::GetChapterData(int index) const {
    // Both bounds are tested before indexing, as a negative index would convert to a huge unsigned
    // one.
    return index >= 0 && index < std::ssize(fields.chapters) ? &fields.chapters[index] : nullptr;
}

int StoryDetailsData::ChapterIndex(std::string_view chapterId) const {
    const auto* chapter = GetChapterData(chapterId);
    // The pointer leads into the vector itself, so its distance from the start is the index: 2 for
    // the third chapter.
    return chapter ? static_cast<int>(chapter - fields.chapters.data()) : -1;
}

const StoryDetailsData* GalleryContentData::GetStoryDetails(std::string_view id) const {
    return FindFirst(list, id, &StoryDetailsData::Id);
}

}  // namespace dogear
