/*
 * Node types that change what fills the stage: the background, the camera and the chapter's title
 * card. Each keeps its authored values in a `Fields` struct and hands them out through getters;
 * the fading and moving aren't done here. `Pacing` tells how a node holds play and, for the
 * background and the title card, what becomes of the cover.
 */
#pragma once

#include "content/enum_names.h"
#include "content/graph/base_node.h"
#include "content/story/backgrounds_container.h"

// Times are in seconds. A camera position is a fraction of the background's width.

namespace dogear {

enum class AppearingType { FadeIn = 0, FadeOut = 1, FadeOutThenIn = 2 };

template <>
struct EnumNames<AppearingType> {
    static constexpr Enumerator<AppearingType> All[] = {{AppearingType::FadeIn, "FadeIn"},
                                                        {AppearingType::FadeOut, "FadeOut"},
                                                        {AppearingType::FadeOutThenIn, "FadeOutThenIn"}};
};

class ChangeBackgroundNode final : public BaseNode {
public:
    static constexpr std::string_view TypeName = "ChangeBackground";
    [[nodiscard]] static NodeDraft Read(YamlMap& fields, const NodeNames& names);

    [[nodiscard]] NodePacing Pacing() const override;

    // For `Pacing`, `appearingType` decides which time counts: `FadeIn` ignores `fadeOutTime`, and
    // `FadeOut` ignores `fadeInTime`. So `FadeIn` with a `fadeInTime` of 0 counts as taking no
    // time, even if `fadeOutTime` is 1.
    struct Fields {
        float cameraStartPosition = 0.5f;
        AppearingType appearingType = AppearingType::FadeOutThenIn;
        float fadeOutTime = 1;
        float fadeInTime = 1;
    };

    ChangeBackgroundNode(const BackgroundData& backgroundData, Fields fields)
        : backgroundData(backgroundData), fields(fields) {}

    [[nodiscard]] const BackgroundData& GetBackgroundData() const { return backgroundData; }
    [[nodiscard]] float CameraStartPosition() const { return fields.cameraStartPosition; }
    [[nodiscard]] AppearingType GetAppearingType() const { return fields.appearingType; }
    [[nodiscard]] float FadeOutTime() const { return fields.fadeOutTime; }
    [[nodiscard]] float FadeInTime() const { return fields.fadeInTime; }

private:
    // Held by reference and not copied, so the background's data has to outlive the node.
    const BackgroundData& backgroundData;
    Fields fields;
};

class MoveCameraNode final : public BaseNode {
public:
    static constexpr std::string_view TypeName = "MoveCamera";
    [[nodiscard]] static NodeDraft Read(YamlMap& fields, const NodeNames& names);

    // The time alone decides: 3.6 seconds from 0.5 to 0.5 still counts as taking time, while a
    // time of 0 or less doesn't.
    [[nodiscard]] NodePacing Pacing() const override { return {TimeUnlessZero(fields.time > 0)}; }

    struct Fields {
        /// `startPosition` counts only when this is false.
        bool fromCurrentPosition = true;
        float startPosition = 0.5f;
        float endPosition = 0.5f;
        float time = 3.6f;
    };

    explicit MoveCameraNode(Fields fields) : fields(fields) {}

    [[nodiscard]] bool FromCurrentPosition() const { return fields.fromCurrentPosition; }
    [[nodiscard]] float StartPosition() const { return fields.startPosition; }
    [[nodiscard]] float EndPosition() const { return fields.endPosition; }
    [[nodiscard]] float Time() const { return fields.time; }

private:
    Fields fields;
};

/// The chapter's title card.
class PresentationNode final : public BaseNode {
public:
    static constexpr std::string_view TypeName = "Presentation";
    [[nodiscard]] static NodeDraft Read(YamlMap& fields, const NodeNames& names);

    /// It covers the screen at once, and reveals it under the title card.
    [[nodiscard]] NodePacing Pacing() const override { return {Hold::Time, Cover::TakesOff}; }

    // `Pacing` looks at neither value, so the node holds by time even when both are 0.
    struct Fields {
        float fadeInTime = 1;
        float hideDelay = 3;
    };

    explicit PresentationNode(Fields fields) : fields(fields) {}

    [[nodiscard]] float FadeInTime() const { return fields.fadeInTime; }
    [[nodiscard]] float HideDelay() const { return fields.hideDelay; }

private:
    Fields fields;
};

/// The types of this file, in their order in `AllNodeTypes`.
using StageNodeTypes = TypeList<ChangeBackgroundNode, MoveCameraNode, PresentationNode>;

}  // namespace dogear
