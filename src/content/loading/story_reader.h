#pragma once

#include <memory>

#include "content/loading/catalogue_reader.h"
#include "content/story/story_data.h"

namespace dogear {

/// Reads a story with all its scenes. Null if `mistakes` then holds a fatal one, and for a coming-soon story that
/// is not written yet.
std::unique_ptr<StoryData> ReadStory(const ContentFolder& folder, const ListedStory& listed, Mistakes& mistakes);

/// Notes the stories that are written but that the catalogue doesn't list.
void CheckForUnlistedStories(const ContentFolder& folder, const GalleryContentData& gallery, Mistakes& mistakes);

}  // namespace dogear
