/*
 * Runs the steps that steer the story rather than speak it. Each state enters its base first and
 * then does its work; all but the picture raise the exit themselves, while the picture waits for a
 * tap.
 */
#include "engine/states/flow_states.h"

#include <stdexcept>

#include "content/graph/scene_graph.h"
#include "content/story/character_data.h"

namespace dogear {

Task DelayState::OnEnter(CancellationToken ct) {
    co_await State::OnEnter(ct);
    co_await scope.Delay(node.Delay(), ct);
    OnReadyExitInvoke();
}

Task NextSceneState::OnEnter(CancellationToken ct) {
    co_await State::OnEnter(ct);

    const SceneGraph& scene = node.NextSceneGraph();
    BaseNode* root = scene.GetRootNode();
    // Checked before the progress is touched, so a scene without a root leaves the scene and node
    // ids as they were.
    if (!root) throw std::runtime_error(scene.GetName() + " has no root node");
    Progress().SetSceneId(scene.Id());
    Progress().SetNodeId(root->Id());
    // The exit goes on from this node, so it must be set before the event is raised.
    node.SetNextNode(root);
    OnReadyExitInvoke();
}

Task ShowTopPanelState::OnEnter(CancellationToken ct) {
    co_await State::OnEnter(ct);
    views.GetGameView().SetDebugActive(node.IsShow());
    OnReadyExitInvoke();
}

Task ShowFullScreenImageState::OnEnter(CancellationToken ct) {
    co_await State::OnEnter(ct);
    co_await HideView(views.CurrentView(), ct);

    auto& picture = views.GetFullScreenImageView();
    node.SetupView(picture);
    views.SetCurrentView(&picture);
    co_await picture.Show(ct);

    // Not sooner: a reader tapping quickly through lines would skip the picture unseen.
    SetCanHandleContinueButton(true);
}

Task ResetEmotionState::OnEnter(CancellationToken ct) {
    co_await State::OnEnter(ct);
    for (CharacterData* character : node.Characters()) character->SetCurrentEmotion(EmotionType::None);
    OnReadyExitInvoke();
}

}  // namespace dogear
