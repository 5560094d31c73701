#pragma once

#include <optional>
#include <string>

#include "content/gallery_content_data.h"

namespace dogear {

enum class GalleryFilterItem { All = 0, Bookmarks = 1, Detective = 2, Romance = 3, Drama = 4 };

namespace GalleryFilterItemExtensions {

[[nodiscard]] std::string Title(GalleryFilterItem item);
/// None for a filter that is no genre.
[[nodiscard]] std::optional<StoryTag> GetStoryTag(GalleryFilterItem item);

}  // namespace GalleryFilterItemExtensions

}  // namespace dogear
