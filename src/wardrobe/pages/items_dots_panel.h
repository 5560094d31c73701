#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/panel.h"

namespace dogear {

class ItemDot final : public Panel {
public:
    explicit ItemDot(Element& parent) : Panel(parent) { SetSelected(false); }

    void SetSelected(bool isSelected);
};

/// A dot that a toggle draws, for a page that lets its dots be tapped. The pages of today draw `ItemDot`s.
class Dot final : public Element {
public:
    explicit Dot(Element& parent) : Element(parent), toggle(Add<Toggle>("toggle")) {}

    void SetSelect(bool isSelect) { toggle.SetIsOn(isSelect); }
    [[nodiscard]] bool IsSelected() const { return toggle.IsOn(); }

private:
    Toggle& toggle;
};

/// A dot for each item of a category.
class ItemsDotsPanel final : public Element {
public:
    explicit ItemsDotsPanel(Element& parent) : Element(parent) { Build(*this); }

    /// `SetDots` replaces the dots and `InitDots` adds to them. New ones are unselected.
    void SetDots(size_t length);
    void InitDots(size_t length);
    void ClearDots();
    /// An index outside the list leaves all unselected.
    void SetSelected(size_t index);
    /// Each dot with its index, in order, for a look that dresses them one by one.
    void DoForItem(const std::function<void(ItemDot&, size_t)>& action) const;

private:
    static void Build(Element& root);

    std::vector<ItemDot*> dots;
};

}  // namespace dogear
