/*
 * Builds small trees of elements and checks their rectangles, their order and the notices they get
 * as they are shown, hidden and destroyed. Witness elements write their notices to a shared
 * Journal, whose order the tests compare. A witness can also run a reaction in the middle of a
 * notice, which lets a test change the tree, or throw, while the tree is telling its elements of a
 * change.
 */
#include "platform/ui/element.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "platform/core/utils.h"
#include "platform/ui/tweens.h"
#include "platform/ui/ui_utility.h"
#include "support/captured_log.h"
#include "support/screen.h"

namespace dogear {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

/// Writes down what it is told.
class Witness : public Element {
public:
    Witness(Element& parent, std::string name, Journal& journal) : Element(parent, std::move(name)), journal(journal) {}

    // Runs at the next notice and just once. Set it after the element was added to skip the "on"
    // of an active parent.
    std::function<void()> reaction;

protected:
    void OnEnable() override { Note("on"); }
    void OnDisable() override { Note("off"); }
    void OnFirstFrame() override { Note("first"); }

private:
    void Note(const std::string& what) {
        journal.push_back(Name() + " " + what);
        // The reaction is moved out before it is called. It may then destroy this element or cause
        // another notice without running again or ending its own function object.
        if (reaction) std::exchange(reaction, {})();
    }

    Journal& journal;
};

TEST(Element, FollowsItsAnchorsOffsetsAndScale) {
    Screen screen;
    auto& page = screen.Root().AddAt(Placement::Fill(Insets::All(10)));
    auto& badge = page.AddAt(Placement::At(Anchor::TopRight, {100, 50}, {-20, -30}));
    // The canvas is 1080 by 2160, so the page's top right corner is at (1070, 2150). The offset
    // brings the badge's own top right corner to (1050, 2120).
    EXPECT_EQ(badge.CanvasRect(), (Rect{950, 2070, 100, 50}));

    RectOffsetExtensions::SetZeroOffset(page);
    RectOffsetExtensions::SetTop(page, 160);
    RectOffsetExtensions::SetLeft(page, 80);
    EXPECT_EQ(page.CanvasRect(), (Rect{80, 0, 1000, 2000}));

    // Puts the badge's top right corner, which is its pivot, on the page's middle at (580, 1000).
    // The scale of 2 then grows it to the left and downwards from there.
    badge.SetLocalPosition({0, 0});
    badge.SetScale({2, 2});
    EXPECT_EQ(badge.CanvasRect(), (Rect{380, 900, 200, 100}));
}

TEST(Element, TakesTheSiblingIndexThatItIsGiven) {
    Screen screen;
    Element& a = screen.Root().Add("a");
    screen.Root().Add("b");
    screen.Root().Add("c");
    // The steps build on each other. An index past the end means last and a negative one means
    // first.
    for (const auto& [index, order] : {std::pair{1, "bac"}, {9, "bca"}, {-1, "abc"}}) {
        a.SetSiblingIndex(index);
        std::string names;
        for (const auto& child : screen.Root().Children()) names += child->Name();
        EXPECT_EQ(names, order);
    }
}

TEST(Element, HasItsFirstFrameOnceAndOnlyWhenItIsShown) {
    Screen screen;
    Journal journal;
    auto& parent = screen.Root().Add<Witness>("parent", journal);
    parent.Add<Witness>("child", journal);
    parent.SetActive(false);
    screen.Frame();
    // Hidden before a frame ran, the two get no "first" yet. The exchange empties the journal for
    // the second half.
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("parent on", "child on", "parent off", "child off"));

    parent.SetActive(true);
    screen.Run(0.1);
    // Several frames pass, but "first" comes once for each, and to the child before its parent.
    EXPECT_THAT(journal, ElementsAre("parent on", "child on", "child first", "parent first"));
}

TEST(Element, AFirstFrameMayChangeTheTreeOrFail) {
    Screen screen;
    CapturedLog log;
    Journal journal;
    auto& first = screen.Root().Add<Witness>("a", journal);
    auto& second = screen.Root().Add<Witness>("b", journal);
    screen.Root().Add<Witness>("c", journal);
    // Drops the "on" notices from adding, so the journal begins with the frame.
    journal.clear();
    first.reaction = [&] {
        first.Destroy();
        second.Destroy();
        screen.Root().Add<Witness>("d", journal).SetSiblingIndex(0);
        throw std::runtime_error("oops");
    };
    screen.Frame();
    // "b" is destroyed before its turn and stays silent. "d", added during the pass, still gets
    // its first frame in it, after "c", and the exception from "a" stops neither.
    EXPECT_THAT(journal, ElementsAre("a first", "d on", "c first", "d first"));
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("oops")));
}

TEST(Element, NoticesStayPairedWhenAHandlerUndoesTheChange) {
    Screen screen;
    Journal journal;
    auto& page = screen.Root().Add();
    // With the page hidden, adding the witnesses gives no notice, so the reaction waits for the
    // "on" below.
    page.SetActive(false);
    page.Add<Witness>("a", journal).reaction = [&] { page.SetActive(false); };
    page.Add<Witness>("b", journal);
    page.SetActive(true);
    // "a" hides the page before "b" has heard of it being shown, so "b" must hear neither "on" nor
    // "off".
    EXPECT_THAT(journal, ElementsAre("a on", "a off"));
}

TEST(Element, DestroyingItEndsWhatItsSubtreeWasDoing) {
    Screen screen;
    Journal journal;
    Event<> event;
    auto& card = screen.Root().Add();
    auto& face = card.Add();
    const WeakElement weakFace(&face);
    face.Listen(event, [&] { journal.emplace_back("heard"); });
    // The root plays this tween, but its target is in the card's subtree; it must end with its
    // target, without calling OnComplete.
    screen.Root().Play(FadeTo(face, 0, 0.2f).OnComplete([&] { journal.emplace_back("faded"); }));

    card.Destroy();
    EXPECT_EQ(weakFace.Get(), nullptr);
    event.Raise();
    screen.Run(1);
    EXPECT_THAT(journal, IsEmpty());
}

TEST(Element, TurnsTheShorterWayRound) {
    Screen screen;
    auto& needle = screen.Root().Add();
    needle.SetRotation(350);
    needle.Play(RotateTo(needle, 30, 1).SetEase(Ease::Linear));
    screen.Run(0.5);
    // From 350 to 30 is 40 degrees forwards, so halfway is 370, which reads as 10. The long way
    // round would be at 190.
    EXPECT_NEAR(needle.Rotation(), 10, 0.01);
}

TEST(UIUtility, SwitchesAPanelGroup) {
    Screen screen;
    auto& panel = screen.Root().Add();
    UIUtility::SetInteractablePanelGroup(panel, false);
    EXPECT_EQ(panel.Group(), (PanelGroup{0.3f, false, true}));
    UIUtility::SetActivePanelGroup(panel, false, 0.5f);
    EXPECT_EQ(panel.Group(), (PanelGroup{0.5f, false, false}));
    // The type of the third argument picks the overload. A float sets the group's first value, as
    // 0.5 did above; with a bool that value follows the second argument, 1 for on and 0 for off.
    UIUtility::SetActivePanelGroup(panel, true, false);
    EXPECT_EQ(panel.Group(), (PanelGroup{1, true, false}));
    UIUtility::SetActivePanelGroup(panel, false, false, true);
    EXPECT_EQ(panel.Group(), (PanelGroup{0, true, false}));
}

TEST(Element, CountsAsAbsentOnceItsParentIsDestroyed) {
    Screen screen;
    Element& page = screen.Root().Add();
    Element& badge = page.Add();
    EXPECT_EQ(Utils::NotNull(&badge), &badge);
    page.Destroy();
    // Only the parent was destroyed and no frame has run since, yet the child counts as absent at
    // once.
    EXPECT_EQ(Utils::NotNull(&badge), nullptr);
}

}  // namespace
}  // namespace dogear
