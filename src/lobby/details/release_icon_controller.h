#pragma once

#include "content/gallery_content_data.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace dogear {

/// The badge that says whether a story is complete or still growing.
class ReleaseIconController final : public Element {
public:
    explicit ReleaseIconController(Element& parent) : Element(parent), ui(Build(*this)) {}

    void ConfigureWithReleaseType(ReleaseType releaseType);

private:
    struct Tree {
        Image& typeIcon;
        Label& titleLabel;
        Sprite finished;
        Sprite inProgress;  ///< For a story that is still growing.
    };
    static Tree Build(Element& root);

    Tree ui;
};

}  // namespace dogear
