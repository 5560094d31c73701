#include "lobby/details/scroll_rect_paging.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/canvas.h"
#include "platform/ui/tweens.h"

namespace dogear {

namespace {

constexpr float snapDuration = 0.22f;
constexpr float snapThresholdPercentage = 0.1f;

}  // namespace

ScrollRectPaging::ScrollRectPaging(Element& parent, const StackLayout& row)
    : ScrollView(parent, Axis::Horizontal), row(row) {
    Content().SetLayout(row);
    Listen(OnBeginDrag, [this] { DragDidBegin(); });
    Listen(OnEndDrag, [this] { DragDidEnd(); });
    Listen(OnValueChanged, [this](Vec2) { ScrollViewDidScroll(); });
}

float ScrollRectPaging::CardWidth() const {
    return Canvas::Width - row.padding.left - row.padding.right;
}

void ScrollRectPaging::PrepareLayout() {
    lastPage = std::max(static_cast<int>(Content().Children().size()) - 1, 0);
    RebuildLayout();
}

void ScrollRectPaging::SetPage(int page) {
    snap.Kill();
    StopMovement();
    currentPage = page;
    Content().SetAnchoredPosition({-PageWidth() * static_cast<float>(page), 0});
    onPageChanged.Raise(page);
}

float ScrollRectPaging::Offset() const {
    return std::clamp(-Content().AnchoredPosition().x, 0.f, MaxContentOffsetX());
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
    if (isDragged) ArriveAt(static_cast<int>(std::lround(offset / PageWidth())));
}

void ScrollRectPaging::DragDidEnd() {
    isDragged = false;
    const float offset = Offset();
    if (offset == 0 || offset == MaxContentOffsetX()) {
        // That end's card is in place already, but for the stretch.
        SnapTo(offset == 0 ? 0 : lastPage);
        return;
    }

    const float pages = offset / PageWidth();
    const float past = pages - std::floor(pages);
    const bool takesLaterPage = initialScrollDirection == ScrollingDirection::Right
                                    ? 1 - past <= snapThresholdPercentage
                                    : past > snapThresholdPercentage;
    SnapTo(static_cast<int>(pages) + (takesLaterPage ? 1 : 0));
}

void ScrollRectPaging::SnapTo(int page) {
    // Named at once: what the page shows, such as the play button under it, would otherwise lag behind the card.
    ArriveAt(page);
    StopMovement();
    snap = Play(MoveXTo(Content(), -PageWidth() * static_cast<float>(page), snapDuration));
}

void ScrollRectPaging::ArriveAt(int page) {
    if (page == currentPage) return;
    currentPage = page;
    onPageChanged.Raise(page);
}

}  // namespace dogear
