#pragma once

#include "content/graph/view_nodes.h"
#include "engine/states/level_state.h"

namespace dogear {

/// A narration that waits for a tap. The card stays up from one narration to the next.
class ContextState final : public LevelState<ContextNode> {
public:
    using LevelState::LevelState;
    Task OnEnter(CancellationToken ct) override;

protected:
    [[nodiscard]] bool IsAnimationCompleted() const override;
    void CompleteAnimation() override;
};

}  // namespace dogear
