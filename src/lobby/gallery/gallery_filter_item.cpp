/*
 * Gives each filter its title and, for a genre, its story tag; Title handles All and Bookmarks
 * first, since they have no tag and would otherwise read Words::Other.
 */
#include "lobby/gallery/gallery_filter_item.h"

#include "content/words.h"

namespace dogear::GalleryFilterItemExtensions {

std::string Title(GalleryFilterItem item) {
    if (item == GalleryFilterItem::All) return Words::All;
    if (item == GalleryFilterItem::Bookmarks) return Words::Liked;
    const auto tag = GetStoryTag(item);
    return tag ? StoryTagExtensions::Title(*tag) : Words::Other;
}

std::optional<StoryTag> GetStoryTag(GalleryFilterItem item) {
    switch (item) {
        case GalleryFilterItem::Detective: return StoryTag::Detective;
        case GalleryFilterItem::Romance: return StoryTag::Romance;
        case GalleryFilterItem::Drama: return StoryTag::Drama;
        default: return std::nullopt;
    }
}

}  // namespace dogear::GalleryFilterItemExtensions
