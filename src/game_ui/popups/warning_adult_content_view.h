#pragma once

#include "game_ui/base/base_game_view.h"
#include "platform/ui/controls.h"

namespace dogear {

/// Says that the story is meant for adults, and waits for the player to go on.
class WarningAdultContentView final : public BaseGameView {
public:
    static constexpr const char* Tag = "WarningAdultContentView";

    explicit WarningAdultContentView(Element& parent);

    Event<> OnApplyButtonClicked;

private:
    struct Tree {
        Button& applyButton;
    };
    static Tree Build(Element& root);

    Tree ui;
};

}  // namespace dogear
