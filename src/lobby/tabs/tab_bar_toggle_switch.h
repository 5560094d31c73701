#pragma once

#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace dogear {

/// One tab: an icon over a word, lit while it is on.
class TabBarToggleSwitch final : public Toggle {
public:
    struct Face {
        std::string title;
        Sprite onImage;
        Sprite offImage;
    };

    TabBarToggleSwitch(Element& parent, std::string name, ToggleGroup& group, Face face);

private:
    struct Tree {
        Image& backgroundImage;
        Label& textLabel;
        Color onTextColor;
        Color offTextColor;
        Color tintColor;  ///< Of the icon; an off tab shows it dimmed.
    };
    static Tree Build(Element& root, const std::string& title);

    void ToggleValueChanged();

    Face face;
    Tree ui;
};

}  // namespace dogear
