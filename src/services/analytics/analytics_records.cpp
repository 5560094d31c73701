/*
 * Names a record's story and chapter and asks the story for the chapter's number, leaving
 * StoryNumber alone.
 */
#include "services/analytics/analytics_records.h"

#include "content/gallery_content_data.h"

namespace dogear {

void GeneralInfo::SetChapter(const StoryDetailsData& story, const std::string& chapterId) {
    StoryName = story.Id();
    ChapterName = chapterId;
    ChapterNumber = story.ChapterNumber(chapterId);
}

}  // namespace dogear
