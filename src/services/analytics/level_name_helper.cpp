/*
 * Finds a node's fixed level name by trying one dynamic_cast after another; a null pointer fails
 * each cast and falls through to the empty string.
 */
#include "services/analytics/level_name_helper.h"

#include "content/graph/prompt_nodes.h"
#include "content/graph/view_nodes.h"
#include "content/graph/wardrobe_nodes.h"

namespace dogear {

std::string LevelNameHelper::Name(const BaseNode* node) {
    if (dynamic_cast<const EnterNameNode*>(node)) return "enter_name";
    if (dynamic_cast<const CharacterCreationNode*>(node)) return "character_creation";
    if (dynamic_cast<const WarningAdultContentNode*>(node)) return "adult_content_consent";
    return {};
}

}  // namespace dogear
