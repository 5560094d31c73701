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
    const BackgroundData& backgroundData;
    Fields fields;
};

struct MoveCameraNode final : BaseNode {
    /// `StartPosition` counts only when this is false.
    bool FromCurrentPosition = true;
    float StartPosition = 0.5f;
    float EndPosition = 0.5f;
    float Time = 3.6f;
};

/// The chapter's title card.
struct PresentationNode final : BaseNode {
    float FadeInTime = 1;
    float HideDelay = 3;
};

}  // namespace dogear
