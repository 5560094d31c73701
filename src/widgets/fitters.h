#pragma once

#include <functional>

#include "platform/ui/element.h"

namespace dogear {

/// In its first frame, moves its top and bottom edges clear of a notch and the system bars.
class SafeAreaFitter : public Element {
public:
    /// It keeps out of its parent's layout, which would otherwise undo its fitting.
    explicit SafeAreaFitter(Element& parent) : Element(parent) { SetLayoutHints({.isIgnored = true}); }

    using RectChangeEvent = Event<const Element&>;

    RectChangeEvent OnRectChange;  ///< Gives the fitter itself, once it is fitted.

protected:
    void OnFirstFrame() override { ApplyVerticalSafeArea(); }

private:
    void ApplyVerticalSafeArea();
};

/// How far a fitted `SafeAreaFitter` stands in from the screen's top and bottom edges: what a listener to its
/// `OnRectChange` keeps clear of, or reaches under.
[[nodiscard]] Insets FittedSafeArea(const Element& safeAreaRect);

/// Lets `element` place itself by the safe area: `place` runs at once for a screen without insets, so that the
/// element is whole when it is built, and again with the insets that `safeArea` finds, before anything is drawn.
void FollowSafeArea(Element& element, SafeAreaFitter& safeArea, const std::function<void(const Insets&)>& place);

/// A header that reaches under the notch, and pads the top of its layout to keep its children below it.
class HeaderSafeAreaFitter : public Element {
public:
    static constexpr float SafeAreaOffset = 10;
    static constexpr float MinOffset = 48;

    explicit HeaderSafeAreaFitter(Element& parent, const StackLayout& layout = {});

    /// Takes what a `SafeAreaFitter` has fitted.
    void HandleSafeAreaRectUpdate(const Element& safeAreaRect);
};

/// A grid that, in its first frame, shares the canvas's width out between its columns.
class GridCellFitter : public Element {
public:
    /// `aspectRatio` is a cell's width divided by its height.
    GridCellFitter(Element& parent, const GridLayout& grid, float aspectRatio = 1);

protected:
    void OnFirstFrame() override;

private:
    float aspectRatio;
};

/// Takes the size of its content, and tells its owner after every layout pass.
class DelegatedSizeFitter : public Element {
public:
    explicit DelegatedSizeFitter(Element& parent, ContentFit fit = {.height = true});

    std::function<void()> SizeChangeHandler;

protected:
    void OnLaidOut() override;
};

}  // namespace dogear
