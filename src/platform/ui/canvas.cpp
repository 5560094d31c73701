/*
 * Ties a tree of elements to the pixels that it covers and does the tree's share of a frame: first
 * frames, layout, then the freeing of destroyed elements. The elements ask for this work
 * themselves, by raising a flag, marking their layout dirty or moving into the list of destroyed
 * ones.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout_pass.h"

namespace dogear {

Canvas::Canvas(const Scope& scope, Graphics& graphics, Input& input, Event<bool>& onFocusChanged)
    : Element(*this, scope), graphics(graphics), input(input), onFocusChanged(onFocusChanged) {
    FitScreen();
}

Canvas::~Canvas() {
    // The elements go while the canvas that they refer to is still whole.
    scope.Close();
    std::exchange(children, {}).clear();
    // Elements that Destroy took out of the tree are no longer among the children, so they are
    // freed here.
    EndFrame();
}

float Canvas::ScaleFactor() const {
    // The minimum of 1 keeps the factor above zero, since other methods divide by it.
    return static_cast<float>(std::max(Area().width, 1)) / Width;
}

PixelRect Canvas::Area() const {
    return GetGraphics().CanvasArea();
}

Insets Canvas::SafeAreaInsets() const {
    const ScreenMetrics metrics = GetGraphics().Metrics();
    return {.top = static_cast<float>(metrics.topInset) / ScaleFactor(),
            .bottom = static_cast<float>(metrics.bottomInset) / ScaleFactor()};
}

Vec2 Canvas::PointAt(Vec2 pixel) const {
    const Vec2 inArea = pixel - Area().ToRect().Min();
    return {inArea.x / ScaleFactor(), Size().y - inArea.y / ScaleFactor()};
}

Vec2 Canvas::PixelAt(Vec2 point) const {
    return Area().ToRect().Min() + Vec2{point.x, Size().y - point.y} * ScaleFactor();
}

void Canvas::RunFirstFrames() {
    // The flag is cleared before the search, so that elements added by a first frame raise it
    // again and get another round.
    while (std::exchange(mayHaveNewcomers, false)) {
        // Plain pointers will do, because Destroy keeps an element alive until EndFrame.
        std::vector<Element*> newcomers;
        CollectNewcomers(*this, newcomers);
        for (Element* element : newcomers) {
            // An earlier step may have hidden or destroyed it.
            if (!element->IsActiveInTree()) continue;
            element->hasHadFirstFrame = true;
            element->MarkLayoutDirty();
            RunLoggingFailure("a first frame", [element] { element->OnFirstFrame(); });
        }
    }
}

void Canvas::LayOut() {
    FitScreen();
    // What reacts to a pass may call for another. Two that keep undoing each other must not hang the frame.
    constexpr int MaxPasses = 8;
    for (int pass = 0; pass < MaxPasses && LayoutPass::IsDue(*this); ++pass) LayoutPass::Run(*this);
}

void Canvas::EndFrame() {
    // A destructor may destroy something more.
    while (!destroyed.empty()) std::exchange(destroyed, {}).clear();
}

bool Canvas::NeedsFrame() const {
    return mayHaveNewcomers || !destroyed.empty() || LayoutPass::IsDue(*this);
}

void Canvas::CollectNewcomers(Element& element, std::vector<Element*>& newcomers) {
    for (const auto& child : element.children) {
        if (!child->isActive) continue;
        // Children go in before their parent, so a parent's first frame finds theirs done.
        CollectNewcomers(*child, newcomers);
        if (!child->hasHadFirstFrame) newcomers.push_back(child.get());
    }
}

void Canvas::FitScreen() {
    // An area of 540 by 1200 pixels has a factor of 0.5 and so a height of 2400 units.
    const Vec2 size{Width, static_cast<float>(Area().height) / ScaleFactor()};
    Place(Placement::At(Anchor::Center, size, size * 0.5f));
}

}  // namespace dogear
