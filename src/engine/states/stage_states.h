#pragma once

#include "content/graph/stage_nodes.h"
#include "engine/states/state.h"

namespace dogear {

class GalleryContentData;
class StoryDetailsData;

/// The chapter's title card, over the story's poster. The poster stays until a node changes the backdrop.
class PresentationState final : public State<PresentationNode> {
public:
    static constexpr float CameraCenterPosition = 0.5f;

    PresentationState(const StateContext& context, PresentationNode& node, const GalleryContentData& galleryContentData)
        : State(context, node), galleryContentData(galleryContentData) {}

    Task OnEnter(CancellationToken ct) override;
    Task OnExit(CancellationToken ct) override;

private:
    [[nodiscard]] const StoryDetailsData& StoryDetails() const;
    [[nodiscard]] const Sprite& Poster() const;
    void SetupView(PresentationView& view) const;

    const GalleryContentData& galleryContentData;
};

/// Replaces the backdrop behind the fader. After a `FadeOut` the screen stays covered until a later node reveals it.
class ChangeBackgroundState final : public State<ChangeBackgroundNode> {
public:
    ChangeBackgroundState(const StateContext& context, ChangeBackgroundNode& node) : State(context, node) {}

    Task OnEnter(CancellationToken ct) override;

private:
    void SetStage();
};

/// Pans across the backdrop. A tap does not shorten it.
class MoveCameraState final : public State<MoveCameraNode> {
public:
    MoveCameraState(const StateContext& context, MoveCameraNode& node) : State(context, node) {}

    Task OnEnter(CancellationToken ct) override;

private:
    void MoveCompleted();
};

}  // namespace dogear
