/*
 * Follows the nodes that don't wait from one to the next and reports a walk that comes back to
 * itself. The roots and the instant nodes of all scenes must be added before Report, which marks
 * the steps it passes and so reports a loop once.
 */
#include "content/loading/endless_loops.h"

#include "content/graph/flow_nodes.h"

namespace dogear {

void EndlessLoops::AddInstantNode(const BaseNode& node, Place place) {
    stepIndexes.emplace(&node, steps.size());
    steps.push_back({&node, std::move(place)});
}

void EndlessLoops::Report(Mistakes& mistakes) {
    // A node that doesn't wait doesn't branch either, so a walk has looped when it meets its own trail.
    for (Step& start : steps) {
        if (start.reachedFrom) continue;
        Step* step = &start;
        // From A in A, B, C, B the walk stops at B, marked by A itself: a loop. A later walk from
        // D into A stops at a mark that isn't its own, and reports nothing.
        for (; step && !step->reachedFrom; step = After(*step)) step->reachedFrom = &start;
        if (step && step->reachedFrom == &start) {
            mistakes.Add(Severity::Fatal, step->place,
                         "the node " + Quoted(step->node->Id()) + " is in a loop of nodes none of which waits");
        }
    }
}

EndlessLoops::Step* EndlessLoops::After(const Step& step) {
    const BaseNode* next = step.node->GetNextNode();
    // A scene without a known root gives null here, which is no step, so the walk ends.
    if (const auto* jump = dynamic_cast<const NextSceneNode*>(step.node)) next = roots[&jump->NextSceneGraph()];
    const auto found = stepIndexes.find(next);
    return found == stepIndexes.end() ? nullptr : &steps[found->second];
}

}  // namespace dogear
