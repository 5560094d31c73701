#pragma once

#include <vector>

#include "content/gallery_content_data.h"
#include "content/loading/content_folder.h"
#include "content/loading/mistakes.h"

namespace dogear {

/// A story of the catalogue, and where it stands there.
struct ListedStory {
    StoryDetailsData details;
    Place place;
};

[[nodiscard]] std::vector<ListedStory> ReadCatalogue(const ContentFolder& folder, Mistakes& mistakes);

}  // namespace dogear
