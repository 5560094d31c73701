#pragma once

#include "platform/ui/scroll_view.h"

namespace dogear {

/// A row of cards that comes to rest on one of them. The cards are the children of `Content()`.
class ScrollRectPaging final : public ScrollView {
public:
    /// `row` lays out the cards; its side padding is how much of the screen a card leaves free.
    ScrollRectPaging(Element& parent, const StackLayout& row);

    [[nodiscard]] float CardWidth() const;
    /// Measures the pages, once the cards have been added.
    void PrepareLayout();

    [[nodiscard]] int CurrentPage() const { return currentPage; }
    /// Jumps there, and reports the page even if it is the current one.
    void SetPage(int page);

    /// The card that shows most has changed, while it is dragged, or it is let go towards another one.
    Event<int> onPageChanged;

private:
    enum class ScrollingDirection {
        Left,  ///< The cards move left, towards later pages.
        Right,
    };

    /// How far it has been scrolled, leaving out any stretch past the ends.
    [[nodiscard]] float Offset() const;

    void DragDidBegin();
    void ScrollViewDidScroll();
    void DragDidEnd();
    /// Names the page, and slides its card into place.
    void SnapTo(int page);
    void ArriveAt(int page);

    StackLayout row;
    float snapDuration = 0.22f;
    /// The share of a page past which a drag that is let go moves on.
    float snapThresholdPercentage = 0.1f;
    Element& contentViewRect;
    float frameWidth;
    /// From one card to the next.
    float pageWidth;
    /// That of the last page.
    float maxContentOffsetX = 0;
    float minSnapOffset;
    int lastPage = 0;
    int currentPage = 0;
    bool isDragged = false;
    std::optional<ScrollingDirection> initialScrollDirection;
    float previousOffsetX = 0;
    TweenHandle snap;
};

}  // namespace dogear
