#pragma once

#include <unordered_map>
#include <vector>

#include "content/graph/scene_graph.h"
#include "content/loading/mistakes.h"

namespace dogear {

/// Finds the loops of a chapter, within a scene or across several, in which no node waits: they would hang the game.
class EndlessLoops {
public:
    void AddRoot(const SceneGraph& scene, const BaseNode* root) { roots.emplace(&scene, root); }
    void AddInstantNode(const BaseNode& node, Place place);

    /// One fatal mistake for each loop.
    void Report(Mistakes& mistakes);

private:
    struct Step {
        const BaseNode* node;
        Place place;
        /// The step from which the walk that reached this one set out.
        const Step* reachedFrom = nullptr;
    };

    /// Null where play waits or ends.
    [[nodiscard]] Step* After(const Step& step);

    std::vector<Step> steps;
    std::unordered_map<const BaseNode*, size_t> stepIndexes;
    std::unordered_map<const SceneGraph*, const BaseNode*> roots;
};

}  // namespace dogear
