/*
 * Follows one finger at a time and decides what its gesture means. Press notes the control, the
 * scroll views and the swipe area under the finger; Move may hand the gesture to one scroll view,
 * which ends the press; Release settles what is left as a fling, a click or a swipe. This state
 * lives in `gesture`, whose targets are weak references that are looked up again at each use.
 */
#include "platform/ui/input_module.h"

#include <algorithm>
#include <cmath>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#include "platform/core/log.h"
#include "platform/core/scope.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/swipe_area.h"

namespace dogear {
namespace {

using ScrollViews = std::vector<WeakElement<ScrollView>>;

// Null counts as no, so a failed cast or an empty weak reference needs no check of its own.
bool CanScroll(const ScrollView* view) {
    return view != nullptr && view->IsActiveInTree() && view->IsInteractableInTree();
}

/// The nearest first.
ScrollViews ScrollViewsAround(Element* hit) {
    ScrollViews views;
    for (; hit != nullptr; hit = hit->Parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(hit); CanScroll(view)) views.emplace_back(view);
    }
    return views;
}

ScrollViews::iterator FindAlong(Axis axis, ScrollViews& views) {
    return std::ranges::find_if(
        views, [axis](const auto& view) { return CanScroll(view.Get()) && view.Get()->GetAxis() == axis; });
}

SwipeArea* SwipeAreaAround(Element* hit) {
    for (; hit != nullptr; hit = hit->Parent()) {
        if (auto* area = dynamic_cast<SwipeArea*>(hit)) return area;
    }
    return nullptr;
}

// A tie is vertical, and so is no travel at all: a tap in place can't pass for a swipe.
Axis MainAxis(Vec2 vector) {
    return std::abs(vector.x) > std::abs(vector.y) ? Axis::Horizontal : Axis::Vertical;
}

}  // namespace

bool SingleTouchInputModule::ShouldIgnoreEventsOnNoFocus() {
#if defined(__ANDROID__)
    return false;
#elif defined(__APPLE__)
    // TARGET_OS_OSX is 1 on a Mac and 0 on an iPhone.
    return TARGET_OS_OSX != 0;
#elif defined(_WIN32) || defined(__linux__)
    return true;
#else
    return false;
#endif
}

void SingleTouchInputModule::Deactivate() {
    isActive = false;
    CancelTouch();
}

void SingleTouchInputModule::ProcessTouchEvents(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        // The device has lost this finger's release.
        if (touch.fingerId == currentTouchId) CancelTouch();
        // Only Began adopts a finger. A second one that came down too early stays ignored even
        // after the first has lifted.
        if (isActive && currentTouchId == NoTouch) currentTouchId = touch.fingerId;
    }
    if (currentTouchId == NoTouch || touch.fingerId != currentTouchId) return;

    switch (touch.phase) {
        case TouchPhase::Began: Press(touch.pixel); break;
        case TouchPhase::Moved: Move(touch.pixel); break;
        case TouchPhase::Ended: Release(touch.pixel); break;
        case TouchPhase::Cancelled: CancelTouch(); break;
    }
}

void SingleTouchInputModule::ProcessWheel(Vec2 pixel, Vec2 notches) {
    const Axis axis = MainAxis(notches);
    ScrollViews views = ScrollViewsAround(HitAt(pixel));
    auto view = FindAlong(axis, views);
    // Most mice have only the one wheel.
    if (view == views.end()) view = FindAlong(Axis::Horizontal, views);
    // The amount is read along the wheel's axis, not the view's: one vertical notch over a
    // horizontal list still turns it by one.
    if (view != views.end()) view->Get()->TurnWheel(Along(axis, notches));
}

void SingleTouchInputModule::CancelTouch() {
    currentTouchId = NoTouch;
    CancelPress();
    LetGoOfScrollViews();
    // The reference is emptied before the call, so a nested CancelTouch finds no drag to end
    // twice.
    if (ScrollView* view = std::exchange(gesture.dragged, {}).Get()) {
        RunLoggingFailure("input", [view] { view->LetGo({}); });
    }
}

void SingleTouchInputModule::DropStaleTargets() {
    if (const Control* control = gesture.pressed.Get(); control != nullptr && !control->AcceptsInput()) CancelPress();
    if (ScrollView* view = gesture.dragged.Get(); view != nullptr && !CanScroll(view)) {
        gesture.dragged = {};
        view->LetGo({});
    }
}

void SingleTouchInputModule::Press(Vec2 pixel) {
    const WeakElement hit(HitAt(pixel));
    gesture = {.held = ScrollViewsAround(hit.Get()), .swiped = WeakElement(SwipeAreaAround(hit.Get()))};
    // Must follow the reset above, which also clears the tracker; the first sample would be lost
    // otherwise.
    gesture.start = Track(pixel);

    bool stopsAGlide = false;
    // Walks a copy, since `gesture.held` may change while Hold runs. `|=` does not short-circuit,
    // so the outer views are held too after an inner one reports a glide.
    for (const auto& held : ScrollViews(gesture.held)) {
        if (ScrollView* view = held.Get()) stopsAGlide |= view->Hold();
    }
    // Nobody aims at what is rushing past.
    Control* control = stopsAGlide ? nullptr : ControlFor(hit.Get());
    if (control == nullptr) return;
    gesture.pressed = WeakElement(control);
    control->ShowPressed(true);
    control->OnPointerDown(gesture.start);
}

void SingleTouchInputModule::Move(Vec2 pixel) {
    const Vec2 point = Track(pixel);
    // Comes before DragBy, so that the move that crosses the threshold already scrolls by what
    // exceeds it.
    BeginDragIfDue(point);
    if (ScrollView* view = gesture.dragged.Get()) view->DragBy(point - std::exchange(gesture.draggedTo, point));
    // Sliding off the control shows it released, and sliding back shows it pressed again.
    if (Control* control = gesture.pressed.Get()) control->ShowPressed(ControlFor(HitAt(pixel)) == control);
}

void SingleTouchInputModule::Release(Vec2 pixel) {
    // The finger is freed whatever a handler throws.
    RunLoggingFailure("input", [&] { Move(pixel); });
    Control* pressed = std::exchange(gesture.pressed, {}).Get();
    // Taken out before CancelTouch, which would let go of the view without speed and spoil the
    // fling below.
    ScrollView* dragged = std::exchange(gesture.dragged, {}).Get();
    CancelTouch();

    // CancelTouch leaves the tracker alone, so the finger's speed can still be read here.
    if (dragged != nullptr) dragged->LetGo(gesture.tracker.Velocity());
    if (pressed != nullptr && pressed == ControlFor(HitAt(pixel))) pressed->Click();
    if (dragged == nullptr) EndSwipe(canvases.front()->PointAt(pixel));
}

void SingleTouchInputModule::EndSwipe(Vec2 point) {
    SwipeArea* area = std::exchange(gesture.swiped, {}).Get();
    const Vec2 travel = point - gesture.start;
    if (area == nullptr || !area->AcceptsInput() || MainAxis(travel) != Axis::Horizontal) return;
    // From x 300 to x 100 the travel is -200: if that is far enough, the handlers get true, for
    // leftward.
    if (std::abs(travel.x) >= SwipeArea::SwipeDistance) area->OnSwiped.Raise(travel.x < 0);
}

// With a threshold of 24 and a travel of (30, 0), `draggedTo` starts 24 along the way and the
// first DragBy gets the other 6. Once a drag has begun `held` is empty, so no second view can take
// over the gesture.
void SingleTouchInputModule::BeginDragIfDue(Vec2 point) {
    const Vec2 travel = point - gesture.start;
    const Axis axis = MainAxis(travel);
    const float distance = std::abs(Along(axis, travel));
    const auto nearest = FindAlong(axis, gesture.held);
    if (distance < DragThreshold || nearest == gesture.held.end()) return;

    // Copied before the erase makes the iterator invalid. Erasing it keeps LetGoOfScrollViews from
    // releasing the very view that is about to drag.
    gesture.dragged = *nearest;
    gesture.held.erase(nearest);
    // The content sets off from where the threshold was crossed, so it does not jump.
    gesture.draggedTo = gesture.start + travel * (DragThreshold / distance);
    CancelPress();
    LetGoOfScrollViews();
    if (ScrollView* view = gesture.dragged.Get()) view->BeginDrag();
}

void SingleTouchInputModule::CancelPress() {
    if (Control* control = std::exchange(gesture.pressed, {}).Get()) control->ShowPressed(false);
}

void SingleTouchInputModule::LetGoOfScrollViews() {
    for (const auto& held : std::exchange(gesture.held, {})) {
        if (ScrollView* view = held.Get()) view->LetGo({});
    }
}

Element* SingleTouchInputModule::HitAt(Vec2 pixel) const {
    return HitTargetAt(canvases, pixel);
}

Vec2 SingleTouchInputModule::Track(Vec2 pixel) {
    // All canvases have the same units, and the module is active only while there is a scene's.
    const Vec2 point = canvases.front()->PointAt(pixel);
    // Unscaled time keeps the measured speed independent of the game's time scale.
    gesture.tracker.Add(scope.Time(TimeBase::Unscaled), point);
    return point;
}

}  // namespace dogear
