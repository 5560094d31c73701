#pragma once

#include <unordered_map>
#include <vector>

#include "content/graph/base_node.h"
#include "content/loading/mistakes.h"

namespace dogear {

/// Where each node of a chapter stands in its scene's file.
using NodePlaces = std::unordered_map<const BaseNode*, Place>;

/// Finds each background that fades out and leaves the screen covered, after which play may come, on some path, to
/// a node that waits for the reader before one that reveals the screen. Play would stand on a dark screen that takes
/// no touch.
class CoversLeftOn {
public:
    /// The nodes of a chapter that was read without a fatal mistake. From its end play goes on at `nextOpening`, or,
    /// if that is null, in the lobby, from which the story is entered again uncovered.
    void AddChapter(NodePlaces places, const BaseNode* nextOpening);

    /// A minor mistake at each such background: the game plays on, and hangs only where the reader gets there.
    void Report(Mistakes& mistakes) const;

private:
    struct Known {
        Place place;
        size_t chapter;
    };

    /// The first node on a path from `cover` that waits under it; null if there is none.
    [[nodiscard]] const BaseNode* FirstWaitAfter(const BaseNode& cover) const;

    std::unordered_map<const BaseNode*, Known> nodes;
    /// In the order of reading, so that the mistakes come out the same each time.
    std::vector<const BaseNode*> covers;
    std::vector<const BaseNode*> nextOpenings;
};

}  // namespace dogear
