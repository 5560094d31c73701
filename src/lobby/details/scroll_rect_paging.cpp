#include "lobby/details/scroll_rect_paging.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/canvas.h"
#include "platform/ui/tweens.h"

namespace dogear {

ScrollRectPaging::ScrollRectPaging(Element& parent, const StackLayout& row)
    : ScrollView(parent, Axis::Horizontal),
      row(row),
      contentViewRect(Content()),
      frameWidth(Canvas::Width),
      pageWidth(CardWidth() + row.spacing),
      minSnapOffset(pageWidth * snapThresholdPercentage) {
    contentViewRect.SetLayout(row);
    Listen(OnBeginDrag, [this] { DragDidBegin(); });
    Listen(OnEndDrag, [this] { DragDidEnd(); });
    Listen(OnValueChanged, [this](Vec2) { ScrollViewDidScroll(); });
}

float ScrollRectPaging::CardWidth() const {
    return frameWidth - row.padding.left - row.padding.right;
}

void ScrollRectPaging::PrepareLayout() {
    lastPage = std::max(static_cast<int>(contentViewRect.Children().size()) - 1, 0);
    maxContentOffsetX = pageWidth * static_cast<float>(lastPage);
    RebuildLayout();
}

void ScrollRectPaging::SetPage(int page) {
    snap.Kill();
    StopMovement();
    currentPage = page;
    contentViewRect.SetAnchoredPosition({-pageWidth * static_cast<float>(page), 0});
    onPageChanged.Raise(page);
}

float ScrollRectPaging::Offset() const {
    return std::clamp(-contentViewRect.AnchoredPosition().x, 0.f, maxContentOffsetX);
}

void ScrollRectPaging::DragDidBegin() {
    snap.Kill();
    isDragged = true;
    initialScrollDirection.reset();
}

void ScrollRectPaging::ScrollViewDidScroll() {
    const float offset = Offset();
    if (!initialScrollDirection) {
        initialScrollDirection = offset > previousOffsetX ? ScrollingDirection::Left : ScrollingDirection::Right;
    }
    previousOffsetX = offset;
    // The page is the card that shows most. A snap has named its page already, and passes the one it leaves.
    if (isDragged) ArriveAt(static_cast<int>(std::lround(offset / pageWidth)));
}

void ScrollRectPaging::DragDidEnd() {
    isDragged = false;
    const float offset = Offset();
    if (offset == 0 || offset == maxContentOffsetX) {
        // That end's card is in place already, but for the stretch.
        SnapTo(offset == 0 ? 0 : lastPage);
        return;
    }

    const int page = static_cast<int>(std::floor(offset / pageWidth));
    const float past = offset - pageWidth * static_cast<float>(page);
    const bool takesLaterPage =
        initialScrollDirection == ScrollingDirection::Right ? pageWidth - past <= minSnapOffset : past > minSnapOffset;
    SnapTo(page + (takesLaterPage ? 1 : 0));
}

void ScrollRectPaging::SnapTo(int page) {
    // Named at once: what the page shows, such as the play button under it, would otherwise lag behind the card.
    ArriveAt(page);
    StopMovement();
    snap = Play(MoveXTo(contentViewRect, -pageWidth * static_cast<float>(page), snapDuration));
}

void ScrollRectPaging::ArriveAt(int page) {
    if (page == currentPage) return;
    currentPage = page;
    onPageChanged.Raise(page);
}

}  // namespace dogear
