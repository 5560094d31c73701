/*
 * Keeps the tree of elements: who owns whom, what is active, where each one lies, and what must be
 * laid out or drawn again. A child takes its full part once Adopt has put it into its parent's
 * list; Destroy moves it from there to the canvas, which frees it at the end of the frame.
 * Positions and sizes are computed on request from the placement and the ancestors. Changes leave
 * dirty flags for a later LayoutPass, or tell Graphics to draw again.
 */
#include "platform/ui/element.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/ui/arrangement.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout_pass.h"

namespace dogear {
namespace {

auto Find(std::vector<std::unique_ptr<Element>>& siblings, const Element* element) {
    return std::ranges::find(siblings, element, &std::unique_ptr<Element>::get);
}

// The anchored position is that of the pivot: offsets of 10 and 110 with a pivot of 0.5 give a
// size of 100 and a position of 60.
Placement WithOffsets(Placement placement, Vec2 offsetMin, Vec2 offsetMax) {
    placement.sizeDelta = offsetMax - offsetMin;
    placement.anchoredPosition = offsetMin + placement.sizeDelta * placement.pivot;
    return placement;
}

}  // namespace

Element::Element(Element& parent, std::string name)
    : parent(&parent), canvas(parent.canvas), name(std::move(name)), scope(parent.scope.MakeChild()) {}

Element::Element(Canvas& self, const Scope& owner) : parent(nullptr), canvas(self), scope(owner.MakeChild()) {}

Element::~Element() {
    scope.Close();
    // Taken out first, for a destructor that looks at its siblings.
    std::exchange(children, {}).clear();
}

Element& Element::Adopt(std::unique_ptr<Element> child) {
    Element& adopted = *children.emplace_back(std::move(child));
    // Set before the two calls below, which both depend on it: a child that isn't adopted does not
    // count as placed by its parent, and its activity is not announced.
    adopted.isAdopted = true;
    adopted.MarkSiblingsDirty();
    adopted.AnnounceActivity();
    return adopted;
}

void Element::Destroy() {
    // The canvas has no parent, and neither has an element that was destroyed before, so a second
    // call does nothing.
    if (parent == nullptr) return;
    const auto slot = Find(parent->children, this);
    if (slot == parent->children.end()) return;
    // The marks travel up through parent, so this must happen before the link is cut.
    MarkSiblingsDirty();
    // The object itself lives on in the canvas's list until EndFrame, so a handler that destroys
    // its own element can still return into it.
    canvas.destroyed.push_back(std::move(*slot));
    parent->children.erase(slot);
    parent = nullptr;
    scope.Close();
}

int Element::SiblingIndex() const {
    return parent == nullptr ? 0 : static_cast<int>(Find(parent->children, this) - parent->children.begin());
}

void Element::SetSiblingIndex(int index) {
    if (parent == nullptr || !isAdopted) return;
    auto& siblings = parent->children;
    const auto from = Find(siblings, this);
    // An index out of range means the nearest end.
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    // The siblings in between move up by one and keep their order: in A B C D, moving A to index 2
    // gives B C A D.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    MarkSiblingsDirty();
}

void Element::SetActive(bool value) {
    if (std::exchange(isActive, value) == value) return;
    MarkSiblingsDirty();
    AnnounceActivity();
}

bool Element::IsActiveInTree() const {
    // A destroyed element has no parent but isn't the canvas, so it and all below it count as
    // inactive.
    return isActive && (parent == nullptr ? this == &canvas : parent->IsActiveInTree());
}

void Element::AnnounceActivity() {
    if (HasEnded()) return;
    if (const bool isActiveNow = IsActiveInTree();
        isAdopted && std::exchange(isAnnouncedActive, isActiveNow) != isActiveNow) {
        // The newcomer is just noted here; its first frame comes later, in Canvas::RunFirstFrames.
        if (isAnnouncedActive && !hasHadFirstFrame) canvas.mayHaveNewcomers = true;
        RunLoggingFailure("a change of activity", [this] { isAnnouncedActive ? OnEnable() : OnDisable(); });
    }
    // A copy, because the handlers may add, destroy and reorder children.
    std::vector<Element*> affected;
    // A child that is itself inactive stays so whatever happens above it, so its branch is left
    // out.
    for (const auto& child : children) {
        if (child->isActive) affected.push_back(child.get());
    }
    // A child that an earlier handler destroyed is still in memory until EndFrame, so these
    // pointers hold.
    for (Element* child : affected) child->AnnounceActivity();
}

void Element::Place(const Placement& value) {
    const Placement old = std::exchange(placement, value);
    // The size asked for is kept apart from the placement's. The two can differ, so a request can
    // be new even if it equals the current sizeDelta.
    const bool asksForNewSize = std::exchange(requestedSize, value.sizeDelta) != value.sizeDelta;
    if (asksForNewSize || old.sizeDelta != value.sizeDelta || old.anchorMin != value.anchorMin ||
        old.anchorMax != value.anchorMax || old.pivot != value.pivot) {
        MarkLayoutDirty();
    }
    // A mere move changes no size, so it needs a new drawing but no layout.
    if (old.anchoredPosition != value.anchoredPosition) {
        MarkDrawDirty();
        OnMoved();
    }
}

void Element::SetAnchoredPosition(Vec2 value) {
    if (std::exchange(placement.anchoredPosition, value) == value) return;
    MarkDrawDirty();
    OnMoved();
}

void Element::SetSizeDelta(Vec2 value) {
    Placement resized = placement;
    resized.sizeDelta = value;
    Place(resized);
}

Vec2 Element::OffsetMin() const {
    return placement.anchoredPosition - placement.sizeDelta * placement.pivot;
}

void Element::SetOffsetMin(Vec2 value) {
    if (value != OffsetMin()) Place(WithOffsets(placement, value, OffsetMax()));
}

Vec2 Element::OffsetMax() const {
    return OffsetMin() + placement.sizeDelta;
}

void Element::SetOffsetMax(Vec2 value) {
    if (value != OffsetMax()) Place(WithOffsets(placement, OffsetMin(), value));
}

Vec2 Element::AnchorPoint() const {
    if (parent == nullptr) return {};
    // Measured from the parent's pivot: in a parent 1000 wide with its pivot at 0.5, anchors at 0
    // give -500. Between anchors that are apart, the element's own pivot picks the point.
    const Vec2 anchor = placement.anchorMin + (placement.anchorMax - placement.anchorMin) * placement.pivot;
    return (anchor - parent->placement.pivot) * parent->Size();
}

Vec2 Element::LocalPosition() const {
    return AnchorPoint() + placement.anchoredPosition;
}

void Element::SetLocalPosition(Vec2 value) {
    SetAnchoredPosition(value - AnchorPoint());
}

void Element::SetScale(Vec2 value) {
    if (std::exchange(scale, value) != value) MarkDrawDirty();
}

void Element::SetRotation(float degrees) {
    if (std::exchange(rotation, degrees) != degrees) MarkDrawDirty();
}

Vec2 Element::AnchorsArea() const {
    // Anchors that coincide span nothing, so the parent's size isn't asked for and the walk up the
    // tree ends here.
    if (parent == nullptr || placement.anchorMin == placement.anchorMax) return {};
    return parent->Size() * (placement.anchorMax - placement.anchorMin);
}

Vec2 Element::Size() const {
    // With anchors at 0 and 1 the size delta is a difference from the parent: -40 in a parent of
    // 1000 gives 960.
    return AnchorsArea() + placement.sizeDelta;
}

Rect Element::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * placement.pivot.x, -size.y * placement.pivot.y, size.x, size.y};
}

Transform Element::LocalTransform() const {
    return Transform::Compose(LocalPosition(), rotation, scale);
}

Transform Element::CanvasTransform() const {
    return parent == nullptr ? LocalTransform() : parent->CanvasTransform() * LocalTransform();
}

Rect Element::CanvasRect() const {
    return CanvasTransform().Bounds(LocalRect());
}

void Element::SetLayout(const Layout& value) {
    if (std::exchange(layout, value) != value) MarkLayoutDirty();
}

void Element::SetLayoutHints(const LayoutHints& value) {
    if (std::exchange(layoutHints, value) != value) MarkSiblingsDirty();
}

void Element::SetContentFit(ContentFit value) {
    if (std::exchange(contentFit, value) != value) MarkLayoutDirty();
}

void Element::RebuildLayout() {
    LayoutPass::Run(*this);
}

std::optional<float> Element::ContentWidth() const {
    return Arrangement::Width(*this);
}

std::optional<float> Element::ContentHeight(float width) const {
    return Arrangement::Height(*this, width);
}

bool Element::IsPlacedByParent() const {
    return parent != nullptr && !std::holds_alternative<std::monostate>(parent->layout) && isAdopted &&
           Arrangement::TakesPart(*this);
}

void Element::MarkLayoutDirty() {
    MarkDrawDirty();
    isLayoutDirty = true;
    // The change reaches as far up as layouts measure their children. Above that, only the way down is marked.
    bool isMeasured = true;
    // Stops at an inactive element, as nothing in a hidden branch needs a layout yet; SetActive
    // marks it again when it is shown.
    for (Element* element = this; element->isActive && element->parent != nullptr; element = element->parent) {
        // Once false, it stays false. For a text in a stack in a plain panel, the stack becomes
        // dirty, while the panel and those above it just learn that something below them is.
        isMeasured = isMeasured && element->IsPlacedByParent();
        if (isMeasured) element->parent->isLayoutDirty = true;
        element->parent->hasDirtyDescendant = true;
    }
}

void Element::MarkSiblingsDirty() {
    // If the element has just been hidden, this call marks neither its ancestors nor the drawing,
    // since both need it to be active. That is why the parent, or Graphics for the root, is told
    // separately below.
    MarkLayoutDirty();
    if (parent == nullptr) {
        canvas.GetGraphics().MarkDirty();
    } else if (std::holds_alternative<std::monostate>(parent->layout)) {
        parent->MarkDrawDirty();
    } else {
        parent->MarkLayoutDirty();
    }
}

void Element::MarkDrawDirty() {
    if (IsActiveInTree()) canvas.GetGraphics().MarkDirty();
}

void Element::SetGroup(const PanelGroup& value) {
    // The whole group is stored, but of its values just the opacity calls for a new drawing.
    if (std::exchange(group, value).opacity != value.opacity) MarkDrawDirty();
}

void Element::SetOpacity(float value) {
    if (std::exchange(group.opacity, value) != value) MarkDrawDirty();
}

void Element::SetBlocksHits(bool value) {
    group.blocksHits = value;
}

bool Element::IsInteractableInTree() const {
    // One ancestor whose group is not interactable is enough to turn off the whole branch.
    return group.isInteractable && (parent == nullptr || parent->IsInteractableInTree());
}

void Element::SetClipsChildren(bool value) {
    if (std::exchange(clipsChildren, value) != value) MarkDrawDirty();
}

}  // namespace dogear
