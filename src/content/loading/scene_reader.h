#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/loading/covers_left_on.h"
#include "content/loading/story_names.h"

namespace dogear {

/// Reads the files of the scenes that a chapter lists, and notes where each node stands in `nodePlaces`.
/// `chapterFolder` is a path from the content folder.
[[nodiscard]] std::vector<std::unique_ptr<SceneGraph>> ReadScenes(const ContentFolder& folder,
                                                                  const std::string& chapterFolder,
                                                                  const std::vector<YamlValue>& sceneIds,
                                                                  const StoryNames& story, Mistakes& mistakes,
                                                                  NodePlaces& nodePlaces);

}  // namespace dogear
