#pragma once

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/scope.h"
#include "platform/ui/layout.h"

namespace dogear {

class Canvas;
class Painter;

/// What an element shares with its whole subtree. Opacities multiply; a flag that is off is off for all below.
struct PanelGroup {
    float opacity = 1;
    bool isInteractable = true;  ///< Off: controls still stop touches, but do not react to them.
    bool blocksHits = true;      ///< Off: touches pass through. Opacity has no say in this.

    friend bool operator==(const PanelGroup&, const PanelGroup&) = default;
};

/// A rectangle in the retained tree, and the base of every control and view. Later siblings are drawn over earlier
/// ones.
///
/// A subclass takes its parent as the first constructor argument and is made with `parent.Add<Subclass>(...)`.
/// It may add its own children in its constructor.
class Element {
public:
    explicit Element(Element& parent, std::string name = {});
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    virtual ~Element();

    // The tree.

    template <class Child = Element, class... Args>
    Child& Add(Args&&... args) {
        auto child = std::make_unique<Child>(*this, std::forward<Args>(args)...);
        return static_cast<Child&>(Adopt(std::move(child)));
    }
    /// `Add`, then `Place`.
    template <class Child = Element, class... Args>
    Child& AddAt(const Placement& where, Args&&... args) {
        auto& child = Add<Child>(std::forward<Args>(args)...);
        child.Place(where);
        return child;
    }
    /// Takes it out of the tree and closes its scope now; it is destroyed at the end of the frame.
    void Destroy();

    [[nodiscard]] Element* Parent() const { return parent; }
    [[nodiscard]] std::span<const std::unique_ptr<Element>> Children() const { return children; }
    [[nodiscard]] Canvas& GetCanvas() const { return canvas; }
    [[nodiscard]] int SiblingIndex() const;
    /// The index that it has afterwards, clamped.
    void SetSiblingIndex(int index);

    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    /// An inactive element and its subtree are not drawn, laid out or hit. Its tasks and tweens go on.
    void SetActive(bool value);
    [[nodiscard]] bool IsActive() const { return isActive; }
    [[nodiscard]] bool IsActiveInTree() const;

    // Place.

    void Place(const Placement& value);
    [[nodiscard]] Vec2 AnchoredPosition() const { return placement.anchoredPosition; }
    void SetAnchoredPosition(Vec2 value);
    [[nodiscard]] Vec2 SizeDelta() const { return placement.sizeDelta; }
    void SetSizeDelta(Vec2 value);
    /// From the lower left anchor to the lower left corner.
    [[nodiscard]] Vec2 OffsetMin() const;
    void SetOffsetMin(Vec2 value);
    /// From the upper right anchor to the upper right corner.
    [[nodiscard]] Vec2 OffsetMax() const;
    void SetOffsetMax(Vec2 value);
    /// From the parent's pivot to its own.
    [[nodiscard]] Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 value);
    [[nodiscard]] Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value);
    /// Degrees anticlockwise.
    [[nodiscard]] float Rotation() const { return rotation; }
    void SetRotation(float degrees);

    /// Follows the placement at once; what a layout decides is there after the frame's layout step or `RebuildLayout`.
    [[nodiscard]] Vec2 Size() const;
    /// The size that it was given, whatever a layout has made of it since.
    [[nodiscard]] Vec2 RequestedSize() const { return requestedSize; }
    /// Its rectangle about its own pivot.
    [[nodiscard]] Rect LocalRect() const;
    /// From its own space to its parent's.
    [[nodiscard]] Transform LocalTransform() const;
    /// From its own space to canvas units.
    [[nodiscard]] Transform CanvasTransform() const;
    /// Its bounds in canvas units, from the screen's lower left corner.
    [[nodiscard]] Rect CanvasRect() const;

    // Layout.

    void SetLayout(const Layout& value);
    [[nodiscard]] const Layout& GetLayout() const { return layout; }
    void SetLayoutHints(const LayoutHints& value);
    [[nodiscard]] const LayoutHints& GetLayoutHints() const { return layoutHints; }
    void SetContentFit(ContentFit value);
    /// Lays out this subtree now, whether or not its ancestors are active.
    void RebuildLayout();
    /// The size of its content, if it has any that can be measured.
    [[nodiscard]] virtual std::optional<float> ContentWidth() const;
    [[nodiscard]] virtual std::optional<float> ContentHeight(float width) const;

    // Showing and touching.

    [[nodiscard]] const PanelGroup& Group() const { return group; }
    void SetGroup(const PanelGroup& value);
    [[nodiscard]] float Opacity() const { return group.opacity; }
    void SetOpacity(float value);
    void SetBlocksHits(bool value);
    /// False if its own group or one above it says so.
    [[nodiscard]] bool IsInteractableInTree() const;
    /// What lies outside its bounds is neither drawn nor hit.
    void SetClipsChildren(bool value);
    [[nodiscard]] bool ClipsChildren() const { return clipsChildren; }
    /// A hit target stops a touch, which goes to the nearest control at or above it. Controls and scroll views
    /// start as one.
    void SetHitTarget(bool value) { isHitTarget = value; }
    [[nodiscard]] bool IsHitTarget() const { return isHitTarget; }

    /// Draws the element itself, in its own space, before its children.
    virtual void Draw(Painter& /*painter*/) {}
    /// How far it is shown as pressed, from 0 to 1: it and its subtree are drawn a little smaller and darker.
    [[nodiscard]] virtual float PressedAmount() const { return 0; }
    /// The opacity that it and its subtree are drawn with, before that of its ancestors.
    [[nodiscard]] virtual float DrawnOpacity() const { return group.opacity; }

    // Time. All of it ends with the element.

    [[nodiscard]] Scope& GetScope() { return scope; }
    /// Whether it, an ancestor or its scene has been destroyed, though the object may last until the frame ends.
    [[nodiscard]] bool HasEnded() const { return scope.GetLifetime().HasEnded(); }
    TweenHandle Play(Tween tween) { return scope.Play(std::move(tween)); }
    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler handler) {
        scope.Listen(event, std::move(handler));
    }

protected:
    /// The root of a tree.
    Element(Canvas& self, const Scope& owner);

    /// Whenever it becomes active in the tree, which for a new element is when `Add` has constructed it.
    virtual void OnEnable() {}
    /// Whenever it stops being active in the tree, but not when it is destroyed.
    virtual void OnDisable() {}
    /// Once, in the first-frame step of the first frame in which it is active in the tree; children before parents.
    virtual void OnFirstFrame() {}
    /// After a layout pass has placed its subtree. A pass always follows its first frame.
    virtual void OnLaidOut() {}
    /// Its anchored position was set to something new.
    virtual void OnMoved() {}

    /// Its content has changed its size.
    void MarkLayoutDirty();
    /// It looks different now.
    void MarkDrawDirty();

private:
    friend class Canvas;
    friend class LayoutPass;

    Element& Adopt(std::unique_ptr<Element> child);
    /// Tells each element of the subtree that has become active, or inactive, since it was last told.
    void AnnounceActivity();
    /// It has come, gone or changed its turn among its siblings.
    void MarkSiblingsDirty();
    [[nodiscard]] bool IsPlacedByParent() const;
    [[nodiscard]] Vec2 AnchorsArea() const;
    /// Where the anchored position counts from, in the parent's space.
    [[nodiscard]] Vec2 AnchorPoint() const;

    Element* parent;
    Canvas& canvas;
    std::string name;
    Placement placement;
    Vec2 scale{1, 1};
    float rotation = 0;
    PanelGroup group;
    Layout layout;
    LayoutHints layoutHints;
    ContentFit contentFit;
    bool isActive = true;
    bool clipsChildren = false;
    bool isHitTarget = false;

    Vec2 requestedSize{};  ///< The size delta as it was last set, which a layout does not overwrite.
    Vec2 laidOutSize{};
    bool isLayoutDirty = true;
    bool hasDirtyDescendant = false;
    bool isAdopted = false;
    bool isAnnouncedActive = false;
    bool hasHadFirstFrame = false;

    Scope scope;
    std::vector<std::unique_ptr<Element>> children;
};

/// Points to an element for as long as that has not ended.
template <class Target>
class WeakElement {
public:
    WeakElement() = default;
    explicit WeakElement(Target* target) : target(target) {
        if (target != nullptr) lifetime = target->GetScope().GetLifetime();
    }

    [[nodiscard]] Target* Get() const { return lifetime && !lifetime->HasEnded() ? target : nullptr; }

private:
    Target* target = nullptr;
    std::optional<Lifetime> lifetime;
};

}  // namespace dogear
