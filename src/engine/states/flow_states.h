#pragma once

#include "content/graph/flow_nodes.h"
#include "content/graph/view_nodes.h"
#include "engine/states/state.h"

namespace dogear {

/// A pause, with the screen left as it is.
class DelayState final : public State<DelayNode> {
public:
    using State::State;
    Task OnEnter(CancellationToken ct) override;
};

/// Moves the player's place to the root of another scene.
class NextSceneState final : public State<NextSceneNode> {
public:
    using State::State;
    Task OnEnter(CancellationToken ct) override;
};

/// Opens the top bar, or closes it and takes away its opener.
class ShowTopPanelState final : public State<ShowTopPanelNode> {
public:
    using State::State;
    Task OnEnter(CancellationToken ct) override;
};

/// A picture that waits for a tap, and stays until the next state hides it.
class ShowFullScreenImageState final : public State<ShowFullScreenImageNode> {
public:
    using State::State;
    Task OnEnter(CancellationToken ct) override;
};

/// Lets characters enter with their next line's emotion, instead of changing over to it.
class ResetEmotionState final : public State<ResetEmotionNode> {
public:
    using State::State;
    Task OnEnter(CancellationToken ct) override;
};

}  // namespace dogear
