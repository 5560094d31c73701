#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/loading/story_names.h"

namespace dogear {

/// Reads the files of the scenes that a chapter lists. `chapterFolder` is a path from the content folder.
[[nodiscard]] std::vector<std::unique_ptr<SceneGraph>> ReadScenes(const ContentFolder& folder,
                                                                  const std::string& chapterFolder,
                                                                  const std::vector<YamlValue>& sceneIds,
                                                                  const StoryNames& story, Mistakes& mistakes);

}  // namespace dogear
