#pragma once

#include <vector>

#include "platform/ui/controls.h"

namespace dogear {

class RateUsStar final : public Element {
public:
    /// `index` is its place in the row, from 0.
    RateUsStar(Element& parent, int index);

    /// What its taps give from now on.
    void SetIndex(int value) { index = value; }
    void SetFilled(bool isFilled);

    Event<int> OnClicked;  ///< Gives its index.

private:
    struct Tree {
        Button& button;
        Element& filled;
        Element& notFilled;
    };
    static Tree Build(Element& root);

    Tree ui;
    int index;
};

/// A row of stars, empty at first. A tap fills them up to the one that was tapped.
class RateUsStarsContainer final : public Element {
public:
    explicit RateUsStarsContainer(Element& parent);

    Event<int> OnStarsClicked;  ///< Gives the number that are filled now.

private:
    struct Tree {
        std::vector<RateUsStar*> stars;
    };
    static Tree Build(Element& root);

    void Select(int count);

    Tree ui;
};

}  // namespace dogear
