/*
 * Declares a card of a given width whose labels are created blank and stay so until Configure
 * fills them, which can be done again for another chapter.
 */
#pragma once

#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace dogear {

class StoryDetailsChapterData;

/// One chapter's card in the pager.
class ChapterInfoItem final : public Panel {
public:
    // The Panel base is complete before ui is initialized, so Build can already add children to
    // it.
    ChapterInfoItem(Element& parent, float width) : Panel(parent), ui(Build(*this, width)) {}

    /// `index` counts from 0.
    void Configure(const StoryDetailsChapterData& chapter, int index, int count);

private:
    struct Tree {
        Label& infoLabel;
        Label& titleLabel;
        Label& descriptionLabel;
    };
    static Tree Build(Panel& root, float width);

    Tree ui;
};

}  // namespace dogear
