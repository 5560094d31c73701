/*
 * Checks the lobby's story list with its filters and hearts, the card of the current story, and
 * the header that lies over the page. Most tests leave a story for the gallery, act by taps, drags
 * or single finger moves, and read back titles, words, rectangles or the saved data. The header
 * test needs no pixels: it walks the element tree, gathers the page's labels and the header's
 * parts, and compares their rectangles and opacities. Some tests rewrite the catalogue and
 * relaunch, since the game has to take up the new content.
 */
#include <fmt/core.h>

#include "game/lobby/lobby_game.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "widgets/fitters.h"

namespace dogear {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The tests of these settings.
const ShowsSettings shown{{"startStoryId", "Gallery.TheStartStoryStandsInForACurrentOneThatHasLeftTheCatalogue"}};

// The first label of each entry's button is its title, so the result gives the stories in the
// order of the list.
std::vector<std::string> ListedTitles(Game& game) {
    std::vector<std::string> titles;
    for (const auto& labels : LabelsOf(game, "actionButton")) titles.push_back(labels.front());
    return titles;
}

/// How opaque it is drawn, with its ancestors; 0 if any of them is inactive.
float ShownOpacity(const Element& element) {
    // Opacities multiply on the way up: an element at 0.5 in a parent at 0.5 is drawn at 0.25.
    float opacity = 1;
    for (const Element* shown = &element; shown; shown = shown->Parent()) {
        if (!shown->IsActive()) return 0;
        opacity *= shown->Opacity();
    }
    return opacity;
}

bool IsInHeader(const Element& element) {
    for (const Element* above = element.Parent(); above; above = above->Parent()) {
        if (dynamic_cast<const HeaderSafeAreaFitter*>(above)) return true;
    }
    return false;
}

struct HeaderAndWords {
    std::vector<const Element*> parts;  ///< Of a header's see-through band, each cover and scrim.
    std::vector<const Label*> words;    ///< Of the page.
};

// Gathers in one walk the labels of the page and the header parts above it. An inactive element
// ends the walk for its whole subtree, since nothing below it is drawn.
void Collect(const Element& element, HeaderAndWords& found) {
    if (!element.IsActive()) return;
    if (const auto* label = dynamic_cast<const Label*>(&element); label && !label->Text().empty()) {
        // The header's own words are meant to be seen, so only those outside it are of interest.
        if (!IsInHeader(*label) && ShownOpacity(*label) > 0) found.words.push_back(label);
    }
    // The parts are known by name alone. These names must match the header's, or nothing is
    // gathered and the check passes with nothing to compare.
    if (element.Name() == "headerCover" || element.Name() == "headerScrim") found.parts.push_back(&element);
    for (const auto& child : element.Children()) Collect(*child, found);
}

// Adds to `seen` the words that overlap the part without being hidden by it. A cover at full
// opacity hides them, one at 0.9 does not, and a scrim never does. A label under two such parts is
// listed twice.
void FindSeen(const Element& part, bool isCover, const HeaderAndWords& found, std::vector<std::string>& seen) {
    const float opacity = ShownOpacity(part);
    // Children take on the part's opacity, so when it is 0 none of them can be seen either and the
    // walk can stop.
    if (opacity == 0) return;
    for (const Label* label : found.words) {
        if (!label->CanvasRect().Intersection(part.CanvasRect()).IsEmpty() && (!isCover || opacity < 1)) {
            seen.push_back(label->Text());
        }
    }
    // What a cover draws beside its own ground, such as a soft edge, lets through what lies under it.
    for (const auto& child : part.Children()) FindSeen(*child, false, found, seen);
}

/// The words of the page over which a part of a header lies without hiding them.
std::vector<std::string> WordsSeenThroughTheHeader(const Element& root) {
    HeaderAndWords found;
    Collect(root, found);
    std::vector<std::string> seen;
    for (const Element* part : found.parts) FindSeen(*part, part->Name() == "headerCover", found, seen);
    return seen;
}

TEST(Gallery, FiltersNarrowTheListAndLikedFollowsTheHearts) {
    Game game{PricedFerry(1, 1)};
    LeaveToGallery(game);
    ScrollToTheList(game);
    EXPECT_THAT(ListedTitles(game), ElementsAre("The Last Ferry", "Letters"));
    game.Tap("Drama");
    EXPECT_THAT(ListedTitles(game), ElementsAre("The Last Ferry"));
    game.Tap("Romance");
    EXPECT_THAT(ListedTitles(game), ElementsAre("Letters"));

    game.Tap("Liked");
    EXPECT_TRUE(game.Shows("Nothing liked yet"));
    // No details are open, so this is the heart on the card of the current story.
    game.Tap("bookmarkToggle");
    EXPECT_THAT(ListedTitles(game), ElementsAre("The Last Ferry"));
    EXPECT_FALSE(game.Shows("Nothing liked yet"));

    // The details serve every story, and opening them must not carry one's heart over to another.
    game.Tap("detailsButton");
    game.Tap("closeButton");
    game.Tap("All");
    game.Tap("Letters");
    game.Tap("closeButton");
    // Had the heart carried over while the details showed Letters, that story would be listed here
    // too.
    EXPECT_THAT(game.Saved().Bookmarks(), ElementsAre("ferry"));

    game.Tap("Liked");
    game.Tap("The Last Ferry");
    game.Tap("bookmarkToggle");
    // Taking the heart away in the details must empty the filtered list behind them once they
    // close.
    game.Tap("closeButton");
    EXPECT_THAT(ListedTitles(game), IsEmpty());
    EXPECT_TRUE(game.Shows("Nothing liked yet"));
    EXPECT_THAT(game.Pictures(), testing::Not(Contains("heart-filled.png")));
}

TEST(Gallery, AFilterThatShortensTheListLeavesTheFiltersUnderTheFinger) {
    Game game{TestContent{}};
    LeaveToGallery(game);
    // Scrolls the page first, because only a scrolled page can jump when its list grows shorter.
    game.Drag({270, 900}, {270, 300}, 1);
    game.Settle();
    // The top of the "All" filter on screen, or -1 if it can't be reached.
    const auto filtersAt = [&game] {
        const ScreenReading reading = game.Read();
        const ReachableControl* all = reading.Find("All");
        return all ? all->rect.y : -1.f;
    };
    const float before = filtersAt();
    // Without this, a filter that is never found would compare -1 with -1 and pass.
    ASSERT_GT(before, 0);
    // "Liked" is the hardest case: a new player has liked nothing, so the list shrinks to nothing
    // at all.
    for (const char* filter : {"Liked", "Romance", "All", "Drama"}) {
        game.Tap(filter);
        game.Settle();
        EXPECT_FLOAT_EQ(filtersAt(), before) << filter;
    }
}

TEST(Gallery, NeitherADragFromAPosterNorAStoryThatIsComingSoonOpensAnything) {
    Game game{TestContent{}};
    // Without an active story the relaunch opens the lobby instead of going back into the story.
    game.Saved().ClearActiveStory();
    game.Relaunch();
    game.Drag({150, 900}, {150, 200}, 1);
    game.Settle();
    EXPECT_FALSE(game.CanTap("closeButton"));
    game.Tap("Coming\nSoon");
    EXPECT_FALSE(game.CanTap("closeButton"));
    // A released story does open on a tap, which shows that the checks above did not pass merely
    // because taps go nowhere.
    game.Tap("Lemon Weather");
    EXPECT_TRUE(game.CanTap("closeButton"));
}

TEST(Gallery, TheCardStretchesWhenPulledAndItsPosterLagsWhenScrolled) {
    Game game{PricedFerry(1, 1)};
    LeaveToGallery(game);
    const Element& poster =
        *FindActive<Image>(game, [](const Image& image) { return image.GetSprite().path.ends_with("ferry.png"); });
    const Rect atRest = poster.CanvasRect();

    // The finger stays down until the end of the test, so each rectangle is read in the middle of
    // the gesture.
    game.Finger({.phase = TouchPhase::Began, .pixel = {270, 300}});
    for (const float y : {330.f, 450.f}) game.Finger({.phase = TouchPhase::Moved, .pixel = {270, y}});
    EXPECT_GT(poster.CanvasRect().height, atRest.height + 50);
    // Canvas y grows upwards, unlike the finger's pixels, so Max().y is the top edge. It stays put
    // while the poster grows downwards.
    EXPECT_NEAR(poster.CanvasRect().Max().y, atRest.Max().y, 0.1);

    game.Finger({.phase = TouchPhase::Moved, .pixel = {270, 150}});
    // The parent moves with the page, so it tells how far the page has scrolled. The poster covers
    // two thirds of that: 60 when the page has moved 90.
    const float scrolled = poster.Parent()->CanvasRect().y - atRest.y;
    EXPECT_GT(scrolled, 50);
    EXPECT_NEAR(poster.CanvasRect().y - atRest.y, scrolled * 2 / 3, 0.1);
}

TEST(Gallery, TheCardSellsTheNextChapterOnlyToAWalletThatCanPay) {
    // The next chapter costs 3 keys and the player has 2, one too few.
    Game game{PricedFerry(3, 1)};
    game.Continue();
    game.Tap("closeButton");
    EXPECT_THAT(LabelsOf(game, "playCurrencyButton"), ElementsAre(ElementsAre("Unlock chapter", "3")));
    // Too few keys start nothing and show nothing: the lobby stays as it was.
    const std::vector<std::string> words = game.Read().texts;
    game.Tap("playCurrencyButton");
    EXPECT_EQ(game.SceneName(), "LobbyScene");
    EXPECT_EQ(game.Read().texts, words);
    EXPECT_FALSE(game.Shows("NOT ENOUGH KEYS"));
    EXPECT_TRUE(game.CanTap("playCurrencyButton"));
    EXPECT_EQ(game.Keys(), 2);
    EXPECT_THAT(game.Analytics("key_currency"), IsEmpty());

    // Exactly the price, to check the boundary: the chapter opens and 0 keys are left.
    game.Saved().GetWalledData().SetKeys(3);
    game.Tap("playCurrencyButton");
    EXPECT_TRUE(game.Shows("Rain"));
    EXPECT_EQ(game.Keys(), 0);
    EXPECT_THAT(game.Analytics("key_currency"), ElementsAre(HasMembers(R"({"value": -3, "item_id": "ch2"})")));
}

TEST(Gallery, TheCardAndTheBarFollowTheProgress) {
    Game game{Chapters({{.nodes = {Line("Fog")}}, {.priceKeys = 1, .isReleased = false}})};
    // -1 for none.
    const auto bar = [&] {
        // Takes the first active slider, whichever it is, so the lobby must show no other for this
        // to be the story's bar.
        const auto* slider = FindActive<Slider>(game, [](const Slider&) { return true; });
        return slider ? slider->Value() : -1;
    };
    // The bar counts the chapters up to the one that playing opens: the one begun, or the next once it is read.
    LeaveToGallery(game);
    // Chapter 1 of 2 gives 0.5. Once it is read, the bar counts the second, 2 of 2, although that
    // one is not released yet.
    EXPECT_FLOAT_EQ(bar(), 0.5f);
    game.Tap("Continue Playing");
    game.Continue();

    EXPECT_FALSE(game.CanTap("playButtonNormal") || game.CanTap("playButtonPrice"));
    game.Tap("closeButton");
    EXPECT_FLOAT_EQ(bar(), 1);
    EXPECT_TRUE(game.Shows("Coming soon"));
    EXPECT_FALSE(game.CanTap("playNormalButton") || game.CanTap("playCurrencyButton"));

    // Restarts the book from its details. With no chapter begun, the card offers "Play now" and
    // the bar is gone.
    for (const char* target : {"detailsButton", "restartButton", "Restart book", "closeButton"}) game.Tap(target);
    EXPECT_TRUE(game.CanTap("Play now"));
    EXPECT_EQ(bar(), -1);
}

TEST(Gallery, TheStartStoryStandsInForACurrentOneThatHasLeftTheCatalogue) {
    Game game{PricedFerry(1, 1)};
    LeaveToGallery(game);
    // The liked story is about to leave the catalogue, so "Liked" must come up empty although the
    // bookmark is still saved.
    game.Saved().AddBookmark("ferry");
    game.content.folder->Write("settings.yaml", "startStoryId: letters");
    game.content.folder->Write("catalogue.yaml", "stories: [{id: letters, chapters: [{id: ch1, isReleased: true}]}]");
    game.Relaunch();
    game.Tap("Liked");
    EXPECT_TRUE(game.Shows("Nothing liked yet"));
    game.Tap("Play now");
    EXPECT_TRUE(game.Shows("Dear"));
}

TEST(Gallery, ALargeCatalogueCostsOneSaveAndOnlyThePostersNearTheScreen) {
    Game game{PricedFerry(1, 1)};
    std::string catalogue = "stories:\n  - {id: ferry, chapters: [{id: ch1, isReleased: true}]}\n";
    for (int number = 0; number < 200; ++number) {
        // Each story gets its own copy of the picture under its own name, so that posters can't
        // share one and keep the resident count low.
        const std::string poster = fmt::format("{}.png", number);
        std::filesystem::copy_file(DOGEAR_BUILD_DIR "/assets/icons/star.png", game.content.Path() / poster);
        catalogue +=
            fmt::format("  - {{id: s{0}, title: Tale {0}, posterSmall: {1}, chapters: [{{id: a}}]}}\n", number, poster);
    }
    game.content.folder->Write("catalogue.yaml", catalogue);
    game.Relaunch();
    const auto revision = game.Saved().Revision();
    LeaveToGallery(game);
    EXPECT_TRUE(game.Saved().IsContainsStory("s199"));
    // A separate change for each of the 200 new stories would raise the revision by at least 200.
    // Staying under 10 shows that they are added together.
    EXPECT_LT(game.Saved().Revision() - revision, 10U);

    // Flings down to the last story, with a cap of 100 so that a list that doesn't move fails
    // instead of looping forever. The count is checked after every fling, since posters that pile
    // up on the way must be noticed too.
    for (int flings = 0; !game.Shows("Tale 199"); ++flings) {
        ASSERT_LT(flings, 100);
        game.Drag({270, 900}, {270, 200}, 0.1);
        game.Settle();
        game.Draw();
        EXPECT_LT(game.GetRuntime().GetGraphics().ResidentPictures(), 40U);
    }
}

TEST(Lobby, NoWordsShowThroughTheHeaderAtAnyScrollOfAnyTab) {
    // A tall screen with insets for a notch and a shorter one without, since the header's height
    // depends on the inset at the top.
    for (const PixelSize size : {PixelSize{540, 1170}, PixelSize{600, 800}}) {
        const bool isNotched = size.height == 1170;
        Game game{PricedFerry(1, 1),
                  {},
                  {.game = {.size = size, .topInset = isNotched ? 90 : 0, .bottomInset = isNotched ? 60 : 0}}};
        LeaveToGallery(game);
        for (const char* tab : {"Stories", "Bonuses", "Profile"}) {
            game.Tap(tab);
            const float x = static_cast<float>(size.width) / 2;
            // In short slow drags, each a little more than a finger must move before the page follows it.
            for (int drag = 0; drag < 24; ++drag) {
                // Looks before it drags, so the unscrolled page is checked as well. The message
                // names tab, size and number of drags, which is enough to find the scroll position
                // again.
                ASSERT_THAT(WordsSeenThroughTheHeader(*game.GetRuntime().Canvases().front()), IsEmpty())
                    << tab << " at " << size.width << "x" << size.height << ", after " << drag << " drags";
                game.Drag({x, 700}, {x, 640}, 0.6);
                game.Settle();
            }
        }
    }
}

}  // namespace
}  // namespace dogear
