/*
 * Shows a chapter's number and name for a while over the scene. Motion and Build are static
 * because the constructor needs them early: Motion feeds the base class, and Build fills `ui`,
 * before the view is complete.
 */
#pragma once

#include <string>

#include "game_ui/base/base_game_view.h"
#include "platform/ui/label.h"

namespace dogear {

/// A chapter's title card.
class PresentationView final : public BaseGameView {
public:
    explicit PresentationView(Element& parent) : BaseGameView(parent, Motion()), ui(Build(*this)) {}

    /// `chapterIndex` counts from 1.
    void Setup(int chapterIndex, const std::string& chapterTitle);

private:
    struct Tree {
        Label& chapterLabel;
        Label& chapterNameLabel;
        // Kept as text and not as an element, since Setup puts it before the number each time.
        std::string chapterText;
    };
    static ViewMotion Motion();
    static Tree Build(Element& root);

    Tree ui;
};

}  // namespace dogear
