#pragma once

#include "wardrobe/pages/dressing_multi_content_container.h"
#include "wardrobe/pages/dressing_single_content_container.h"
#include "wardrobe/views/base_dressing_view.h"

namespace dogear {

/// A dressing view with `Page` on its sheet.
template <class Page>
class DressingViewWith : public BaseDressingView {
public:
    /// The settings must outlive it.
    DressingViewWith(Element& parent, UserDataService& userDataService, const DressingCategorySettings& settings)
        : BaseDressingView(parent, Page::Height()),
          container(PageSlot().template Add<Page>(WalletSlot(), userDataService, settings)) {}

    [[nodiscard]] Page& Container() const { return container; }

private:
    Page& container;
};

/// The screen of an outfit choice.
class DressingView final : public DressingViewWith<DressingSingleContentContainer> {
public:
    using DressingViewWith::DressingViewWith;
};

/// The screen of character creation and of the wardrobe.
class FullDressingView final : public DressingViewWith<DressingMultiContentContainer> {
public:
    using DressingViewWith::DressingViewWith;
};

/// The band above a dressing view's character. It holds nothing and does nothing of its own.
class DressingTopPanel final : public Element {
public:
    using Element::Element;
};

}  // namespace dogear
