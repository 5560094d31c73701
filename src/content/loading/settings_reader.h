#pragma once

#include "content/gallery_content_data.h"
#include "content/loading/content_folder.h"
#include "content/loading/mistakes.h"
#include "content/settings/settings.h"

namespace dogear {

/// The stories that the settings name are looked for in `gallery`, unless that is empty.
Settings ReadSettings(const ContentFolder& folder, const GalleryContentData& gallery, Mistakes& mistakes);

}  // namespace dogear
