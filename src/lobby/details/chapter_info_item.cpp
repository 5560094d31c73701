/*
 * Fills a chapter's card, turning the index that counts from 0 into the number that players read:
 * index 0 of 12 is worded from 1 and 12.
 */
#include "lobby/details/chapter_info_item.h"

#include "content/gallery_content_data.h"
#include "content/words.h"

namespace dogear {

void ChapterInfoItem::Configure(const StoryDetailsChapterData& chapter, int index, int count) {
    ui.infoLabel.SetText(Words::ChapterOfChapters(index + 1, count, chapter.ReadingDurationMinutes()));
    ui.titleLabel.SetText(chapter.Title());
    ui.descriptionLabel.SetText(chapter.Description());
}

}  // namespace dogear
