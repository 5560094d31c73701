/*
 * Searches the paths of play for nodes that wait while the screen is still covered. AddChapter is
 * called once for each chapter, in the order of play, and files its nodes with their places and
 * the index of the chapter. Report comes after the last of them, because a path can run from the
 * end of one chapter into the next. Only pointers are kept, so the nodes must outlive this object.
 */
#include "content/loading/covers_left_on.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>
#include <unordered_set>

#include "content/graph/node_pacing.h"

namespace dogear {

void CoversLeftOn::AddChapter(NodePlaces places, const BaseNode* nextOpening) {
    std::vector<std::pair<const BaseNode*, Place>> sorted(places.begin(), places.end());
    // A hash map of pointers has no order to rely on; sorting by file and line gives `covers` one.
    std::ranges::sort(sorted, {}, [](const auto& entry) { return std::tie(entry.second.file, entry.second.line); });
    for (auto& [node, place] : sorted) {
        if (node->Pacing().cover == Cover::LeavesOn) covers.push_back(node);
        // The size is read before this chapter's opening is pushed, so it is the index that the
        // opening will have: 0 for the first chapter, 1 for the second.
        nodes.emplace(node, Known{std::move(place), nextOpenings.size()});
    }
    nextOpenings.push_back(nextOpening);
}

void CoversLeftOn::Report(Mistakes& mistakes) const {
    for (const BaseNode* cover : covers) {
        const BaseNode* wait = FirstWaitAfter(*cover);
        if (!wait) continue;
        const Place& at = nodes.at(wait).place;
        mistakes.Add(Severity::Minor, nodes.at(cover).place,
                     fmt::format("this FadeOut leaves the screen dark and closed to touch, and the node {} ({}:{}) "
                                 "waits for the reader under it; reveal the screen before that with a "
                                 "ChangeBackground that fades in, or a Presentation",
                                 Quoted(wait->Id()), at.file, at.line));
    }
}

const BaseNode* CoversLeftOn::FirstWaitAfter(const BaseNode& cover) const {
    const auto after = [this](const BaseNode& node) {
        std::vector<const BaseNode*> next = NextNodesOf(node);
        // The end of a chapter leads into the opening of the next, where play follows at once.
        for (const BaseNode*& step : next) {
            if (!step) step = nextOpenings[nodes.at(&node).chapter];
        }
        return next;
    };

    // The cover counts as seen from the start, and a node is followed only once, so a loop in the
    // graph can't keep the search going.
    std::unordered_set<const BaseNode*> seen{&cover};
    std::vector<const BaseNode*> trail = after(cover);
    while (!trail.empty()) {
        const BaseNode* node = trail.back();
        trail.pop_back();
        // Null is the way back to the lobby, where no cover is left to look under.
        if (!node || !nodes.contains(node) || !seen.insert(node).second) continue;
        const NodePacing pacing = node->Pacing();
        // Asked before the cover is looked at, so a node that may wait first and change the cover
        // as well is still found.
        if (pacing.MayWaitUnderCover()) return node;
        // Another cover that is left on answers for what follows it.
        if (pacing.cover != Cover::Keeps) continue;
        const auto next = after(*node);
        // Pushed in reverse because the trail is popped from its back: of the next nodes A and B,
        // A and what follows it are searched first.
        trail.insert(trail.end(), next.rbegin(), next.rend());
    }
    return nullptr;
}

}  // namespace dogear
