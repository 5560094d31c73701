/*
 * Reads the scenes of a chapter in two passes: first an empty SceneGraph for each id, then the
 * file of each. A SceneReader drafts and connects the nodes of one file in its constructor, and
 * MoveInto then hands them to the scene. The loops and the node places are gathered across all the
 * scenes, and the loops are reported last, since one may run through several files.
 */
#include "content/loading/scene_reader.h"

#include <algorithm>

#include "content/graph/node_pacing.h"
#include "content/loading/endless_loops.h"
#include "content/loading/node_reader.h"

namespace dogear {
namespace {

bool IsInitial(const BaseNode& node) {
    return dynamic_cast<const InitialNode*>(&node) != nullptr;
}

/// Reads one scene's list of nodes and connects them.
class SceneReader {
public:
    // Nodes are connected only after all of them are drafted, because a port may name a node
    // further down the list.
    SceneReader(const YamlValue& list, const NodeNames& names) : list(list), items(list.Items()) {
        for (const YamlValue& item : items) Add(item, names);
        for (size_t index = 0; index < drafts.size(); ++index) Connect(index);
    }

    // Call it once: it moves the nodes out, and leaves the drafts with null pointers. FindRoot
    // looks into the drafts, so it has to come first.
    void MoveInto(SceneGraph& scene, EndlessLoops& loops, NodePlaces& places) {
        loops.AddRoot(scene, FindRoot());
        std::vector<std::unique_ptr<BaseNode>> nodes;
        for (size_t index = 0; index < drafts.size(); ++index) {
            // The address stays good as a key after the move below, which passes on the pointer
            // and leaves the node where it is.
            places.emplace(drafts[index].node.get(), items[index].Where());
            // A node that holds play in every case can't be part of an endless loop. Left out of
            // the steps, it ends a walk.
            if (!drafts[index].node->Pacing().AlwaysHolds()) {
                loops.AddInstantNode(*drafts[index].node, items[index].Where());
            }
            nodes.push_back(std::move(drafts[index].node));
        }
        scene.SetNodes(std::move(nodes));
    }

private:
    void Add(const YamlValue& item, const NodeNames& names) {
        YamlMap fields(item);
        const std::string id = nodeIds.ReadId(fields["id"]);
        // This refers to the node on the heap, not to the draft, so it outlasts the vector's
        // growth.
        BaseNode& node = *drafts.emplace_back(ReadNode(fields, names)).node;
        node.SetId(id);
        // For a repeated id the table keeps the first node. The second is still in the list, and
        // the node before it can fall through to it.
        nodeIds.Add(id, node);
    }

    void Connect(size_t index) {
        BaseNode* following = index + 1 < drafts.size() ? drafts[index + 1].node.get() : nullptr;
        for (const auto& [name, target, fallsThrough] : drafts[index].ports) {
            // Of the nodes a, b, c without an "output", a leads to b, b to c, and c nowhere. A
            // port that doesn't fall through leads nowhere when it is left out.
            BaseNode* next = target.IsLeftOut() && fallsThrough ? following : nodeIds.Optional(target);
            if (!next) continue;
            if (IsInitial(*next)) {
                target.Warn("this leads to the Initial node " + Quoted(next->Id()) + ", which is never played");
            }
            drafts[index].node->Connect(name, *next);
        }
    }

    [[nodiscard]] const BaseNode* FindRoot() const {
        const auto initial =
            std::ranges::find_if(drafts, [](const NodeDraft& draft) { return IsInitial(*draft.node); });
        if (initial == drafts.end()) {
            list.Fail("the scene has no Initial node");
            return nullptr;
        }
        // Relies on the constructor having connected the drafts.
        const BaseNode* root = initial->node->GetNextNode();
        if (!root || IsInitial(*root)) {
            // Drafts and items run in step, so the draft's position finds the line of the Initial
            // node.
            items[initial - drafts.begin()].Fail("the Initial node is not connected to anything that is played");
        }
        return root;
    }

    YamlValue list;
    std::vector<YamlValue> items;
    /// One for each of the items.
    std::vector<NodeDraft> drafts;
    IdTable<BaseNode> nodeIds{"node", "this scene"};
};

}  // namespace

std::vector<std::unique_ptr<SceneGraph>> ReadScenes(const ContentFolder& folder, const std::string& chapterFolder,
                                                    const std::vector<YamlValue>& sceneIds, const StoryNames& story,
                                                    Mistakes& mistakes, NodePlaces& nodePlaces) {
    // All the scenes exist before the first is read: a node may lead to any of them.
    IdTable<SceneGraph> sceneTable("scene", "this chapter");
    std::vector<std::unique_ptr<SceneGraph>> scenes;
    std::vector<Place> places;
    for (const YamlValue& value : sceneIds) {
        const std::string id = sceneTable.ReadId(value);
        // The name is checked before it becomes part of a path. A repeated id has been warned
        // about by ReadId; skipping it here keeps its file from being read twice.
        if (!CheckFileName(id, value.Where(), mistakes) || sceneTable.Contains(id)) continue;
        // The table points at the scene itself, which stays put while the vector of pointers
        // grows. `places` gets its entry in the same step, so one index serves both.
        sceneTable.Add(id, *scenes.emplace_back(std::make_unique<SceneGraph>(id)));
        places.push_back(value.Where());
    }

    EndlessLoops loops;
    for (size_t index = 0; index < scenes.size(); ++index) {
        const YamlFile file(folder, chapterFolder + "/" + scenes[index]->Id() + ".yaml", places[index], mistakes);
        // The scene stays in the result without nodes, and a jump to it ends a walk of the loop
        // search.
        if (!file.Root()) continue;
        YamlMap scene(*file.Root());
        SceneReader(scene["nodes"], {story, sceneTable}).MoveInto(*scenes[index], loops, nodePlaces);
    }
    loops.Report(mistakes);
    return scenes;
}

}  // namespace dogear
