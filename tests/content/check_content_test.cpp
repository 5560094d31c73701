/*
 * Spoils copies of a small sound story folder and compares the lines that CheckContent gives with
 * what loading the same folder does. The usual path is to make a FerryFolder, change one of its
 * files, run the check, and match the mistakes by file, line and words. CostOf then loads the
 * folder for real and ties a lost story or a failed start to one of those lines. The expected
 * numbers count lines of FerryFolder's files, so a change to their layout moves them.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "content/content.h"
#include "support/captured_log.h"
#include "support/ferry_folder.h"
#include "support/picture_files.h"

namespace dogear {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr auto SettingsFile = FerryFolder::SettingsFile;
constexpr auto CatalogueFile = FerryFolder::CatalogueFile;
constexpr auto StoryFile = FerryFolder::StoryFile;
constexpr auto QuayFile = FerryFolder::QuayFile;
constexpr auto CabinFile = FerryFolder::CabinFile;

// From mildest to worst. Nothing: the content loads and the story is there. TheStory: the content
// loads, but asking for the story gives null. TheStart: LoadContent throws ContentError, so there
// is no content at all.
enum class Costs { Nothing, TheStory, TheStart };

// One edit to the sound folder and what must follow. In file, the text from becomes to; the check
// must then give one line that begins with file and line and contains words, and loading must cost
// what costs says.
struct Slip {
    std::string file;
    std::string from;
    std::string to;
    size_t line;
    std::string words;
    Costs costs;
};

/// What the mistakes of a folder cost a player; a cost always comes with one of the check's lines.
Costs CostOf(const FerryFolder& folder, const std::vector<std::string>& lines) {
    // Must exist before the load, since a story that can't be read leaves its reason in the log
    // and not in an exception.
    const CapturedLog log;
    try {
        Content content = LoadContent(folder.Path());
        // Stories are read when they are asked for, so mistakes in story and scene files come out
        // in this call and not in LoadContent.
        if (content.stories.GetStory("ferry")) return Costs::Nothing;
        // A lost story must have logged one of the check's lines word for word. With no lines
        // there is nothing to match, so a loss that the check missed fails here.
        EXPECT_THAT(log.errors, Contains(testing::AnyOfArray(lines)));
        return Costs::TheStory;
    } catch (const ContentError& error) {
        EXPECT_THAT(lines, Contains(error.what()));
        return Costs::TheStart;
    }
}

TEST(CheckContent, FindsNothingInASoundFolderAndSaysWhatItRead) {
    const ContentCheck check = CheckContent(FerryFolder().Path());
    EXPECT_THAT(check.mistakes, IsEmpty());
    // The story that is only announced, and the chapter that has no scenes yet, are not written.
    EXPECT_EQ(check.Summary(), "1 story, 2 chapters, 12 nodes: no mistakes");
}

TEST(CheckContent, EachSlipGetsOneLineAndCostsNoMoreThanItMust) {
    using enum Costs;
    // Some rows sit right at a limit. Port 65536 is one more than 16 bits can hold, and 2147483648
    // keys are one more than the largest 32-bit int. The bytes F0 9F begin a four-byte UTF-8
    // sequence that is cut short, and E9 is an accented letter in Latin-1. A hex escape in C++
    // takes in every hex digit that follows it, so the next character in such a row must not be a
    // digit or a letter from a to f.
    const Slip slips[] = {
        {SettingsFile, "startStoryId: ferry", "startStoryId: fery", 1, "'fery' is not in the catalogue", TheStart},
        {SettingsFile, "timeServer", "timeserver", 2, "unknown key 'timeserver'", Nothing},
        {SettingsFile, ":123", ":65536", 2, "'timeServer' must be HOST or HOST:PORT", Nothing},
        {SettingsFile, "storyId: ferry", "storyId: gone", 6, "no story 'gone'", Nothing},
        {SettingsFile, "Hard", "Gold", 8, "unknown rewardCurrency 'Gold'; it can be Key, Hard", TheStart},
        {SettingsFile, "[1, 3]", "[3, 3]", 9, "greater than the one before", Nothing},
        {SettingsFile, "[1, 2]", "[1]", 9, "one reward for each", Nothing},
        {CatalogueFile, "Drama]", "Drama]]", 4, "bad YAML", TheStart},
        {CatalogueFile, "Drama]", "~]", 4, "'tags' has an empty item", Nothing},
        {CatalogueFile, "poster.png", "gone.png", 3, "'art/gone.png' is missing", Nothing},
        {CatalogueFile, "priceKeys: 1", "priceKeys: -1", 7, "'priceKeys' must be a whole number", TheStart},
        {CatalogueFile, "priceKeys: 1", "priceKeys: 2147483648", 7, "'priceKeys' must be", TheStart},
        {CatalogueFile, "[{id: one}]", "[]", 9, "no chapters", TheStart},
        {CatalogueFile, "id: later", "id: ferry", 9, "duplicate story id 'ferry'", Nothing},
        {CatalogueFile, "id: later", "id: ../later", 9, "can't be the name of a file", Nothing},
        {CatalogueFile, "ComingSoon", "Weekly", 9, "'stories/later/story.yaml' is missing", Nothing},
        {StoryFile, "hairData: bob", "hairData: mop", 1, "no hair 'mop'", TheStory},
        {StoryFile, "art/body.png", "../body.png", 3, "outside the content folder", Nothing},
        {StoryFile, "Sad:", "Glum:", 3, "unknown key 'Glum'", Nothing},
        {StoryFile, "race: White", "race: Latinos", 4, "duplicate race 'Latinos'", Nothing},
        {StoryFile, "price: 20", "price: 20, price: 2", 9, "duplicate key 'price'", Nothing},
        {StoryFile, "  - {id: two, scenes: [deck]}\n", "", 13, "'two' is released in the catalogue", TheStory},
        {StoryFile, "[deck]}", "[]}", 15, "has no scenes", TheStory},
        {StoryFile, "[deck]}", "[deck, hold]}", 15, "'stories/ferry/two/hold.yaml' is missing", TheStory},
        {StoryFile, "[deck]}", "[../one/cabin]}", 15, "can't be the name of a file", TheStory},
        {StoryFile, "[deck]}", "[deck]}\n  - {id: three, scenes: [draft]}", 16, "draft.yaml' is missing", Nothing},
        {StoryFile, "[deck]}", "[deck]}\n  - {id: four}", 16, "'four' is not in the catalogue", Nothing},
        {StoryFile, "  - {id: two", "  - {id: three}\n  - {id: two", 16, "'two' comes before 'three'", Nothing},
        {QuayFile, "type: Initial", "type: RateUs", 1, "no Initial node", TheStory},
        {QuayFile, "type: Initial", "type: Initial, output: null", 2, "not connected", TheStory},
        {QuayFile, "id: fog, ", "", 3, "'id' is missing", TheStory},
        {QuayFile, "type: Context", "type: Prose", 3, "unknown type 'Prose'", TheStory},
        {QuayFile, "message: Fog.", "message: [Fog]", 3, "'message' must be a text", TheStory},
        {QuayFile, "id: greet", "id: fog", 4, "duplicate node id 'fog'", Nothing},
        {QuayFile, "characterData: mara", "characterData: \"ma\\nra\"", 4, "no character 'ma ra'", TheStory},
        {QuayFile, "Data: mara", "Data: mara, emotion: Sad", 4, "'Mara' has no picture for the emotion Sad", Nothing},
        {QuayFile, "Data: mara", "Data: mara, emotion: Glum", 4,
         "unknown emotion 'Glum'; it can be Neutral, Smile, Sad, Amazed, Angry, Incognito", TheStory},
        {QuayFile, "Data: mara", "Data: mara, emotion: None", 4, "'None' is no emotion that a line can show", Nothing},
        {QuayFile, ", customNameData: player", "", 4, "'customNameData' is missing", Nothing},
        {QuayFile, "emotion: Neutral", "output: dres", 8,
         "'output' has no effect on Interactive nodes; each answer has an 'output' of its own", Nothing},
        {QuayFile, "emotion: Neutral", "message: Never shown", 8,
         "'message' has no effect on Interactive nodes; her bubble reads '...'; a PlayerDialog before it", Nothing},
        {QuayFile, "emotion: Neutral", "needUseCustomName: true", 8,
         "'needUseCustomName' has no effect on Interactive nodes; a Dialog or PlayerDialog before it", Nothing},
        {QuayFile, "emotion: Neutral", "customNameData: marra", 8, "'customNameData' has no effect on Interactive",
         Nothing},
        {QuayFile, "emotion: Neutral", "characterData: marra", 8,
         "'characterData' has no effect on Interactive nodes; the player character always answers", Nothing},
        {QuayFile, "output: dress", "output: dres", 9, "no node 'dres'", TheStory},
        {QuayFile, "Stay}, {message: Follow, premiumCost: 10, output: dress}, {output: null}",
         "Stay, premiumCost: 1}, {message: Follow, premiumCost: 10, output: dress}", 6,
         "every answer of the choice costs diamonds", Nothing},
        {QuayFile, "needUseCustomName: true, ", "", 4, "the reader sees '{CustomName}' as it is written here", Nothing},
        {QuayFile, "message: Not tonight.", "message: \"Not tonight, {CustomName}.\"", 10,
         "'needUseCustomName: true' and 'customNameData' put a name in its place", Nothing},
        {QuayFile, "message: Fog.", "message: \"{CustomName}? Fog.\"", 3,
         "only a Dialog or PlayerDialog with 'needUseCustomName: true' puts a name in its place", Nothing},
        {QuayFile, "{message: Stay}", "{message: \"Stay, {CustomName}\"}", 9, "as it is written here", Nothing},
        {QuayFile, "    type: Interactive", "   type: Interactive", 7,
         "bad YAML, most likely the indentation of this line or the one above: end of sequence not found", TheStory},
        {QuayFile, "    type: Interactive", "  type: Interactive", 7,
         "bad YAML, most likely the indentation of this line or the one above: end of map not found", TheStory},
        {QuayFile, "    type: Interactive", "\ttype: Interactive", 7, "most likely a tab in the indentation", TheStory},
        {QuayFile, "message: Fog.", "message: Fog: thick.", 3,
         "most likely a text with a colon or a comma, which needs quotes", TheStory},
        {CatalogueFile, "    tags:", "    title: Room #9 again.\n    tags:", 4,
         "'title' stops at ' #', which begins a comment: the reader sees only 'Room'", Nothing},
        {QuayFile, "message: Fog.", "message: Room #9 again.", 3,
         "most likely a ' #', which begins a comment that hides the rest of the line", TheStory},
        {CatalogueFile, "{id: one, isReleased", "{id: one, priceKeys: 3, isReleased", 6, "the first chapter plays free",
         Nothing},
        {StoryFile, "Sad: art/olive.png", "Sad: art/wide.png", 3,
         "'art/wide.png' is 16 by 8 pixels, and 'art/body.png' of the same figure 8 by 8", Nothing},
        {StoryFile, "{Neutral: art/mara.png}", "{Neutral: art/mara.png, Sad: art/wide.png}", 11,
         "'art/wide.png' is 16 by 8 pixels, and 'art/mara.png' of the same figure 8 by 8", Nothing},
        {"stories/ferry/two/deck.yaml", "Context}]", "Context}", 1,
         "most likely a text with a comma, which needs quotes, or a quote or a ']' missing", TheStory},
        {QuayFile, "{output: null}", "{}, {}, {}, {}", 9, "6 answers, but the list has only 5 rows", Nothing},
        {QuayFile, "isThought: true", "emotion: Sad", 10, "race 'fair' has no picture", Nothing},
        {QuayFile, "isThought: true", "isThought: perhaps", 10, "true or false", TheStory},
        {QuayFile, "isThought: true", "isThought: true, characterData: marra", 10,
         "'characterData' has no effect on PlayerDialog nodes; the player character always speaks it, and a Dialog",
         Nothing},
        {QuayFile, "output: leave", "output: start", 10, "never played", Nothing},
        {QuayFile, "[gown]", "[], includePlayerClothes: false", 11, "no clothes to choose", TheStory},
        {QuayFile, "0.5", "nan", 12, "'delay' must be a number of seconds", TheStory},
        {QuayFile, "0.5", "1e30", 12, "'delay' must be a number of seconds", TheStory},
        {QuayFile, "0.5", "0, output: pause", 12, "loop of nodes none of which waits", TheStory},
        {QuayFile, "type: Delay, delay: 0.5", "type: ChangeBackground, backgroundData: quay, appearingType: FadeOut",
         12, "the node 'inside' (stories/ferry/one/cabin.yaml:3) waits for the reader", Nothing},
        {QuayFile, "start, type: Initial}",
         "start, type: Initial}\n  - {id: dark, type: ChangeBackground, "
         "backgroundData: quay, appearingType: FadeOut, output: dress}",
         3, "the node 'inside' (stories/ferry/one/cabin.yaml:3) waits for the reader", Nothing},
        {QuayFile, "Graph: cabin", "Graph: deck", 13, "no scene 'deck' in this chapter", TheStory},
        {QuayFile, "Graph: cabin", "Graph: cabin, output: pase", 13,
         "'output' has no effect on NextScene nodes; play goes on where 'nextSceneGraph' begins", Nothing},
        {CabinFile, "Context", "Interactive", 3, "no answers", TheStory},
        {CabinFile, "Context", "MoveCamera, endPosition: 2", 3, "from 0 to 1", Nothing},
        {CabinFile, "Context", "ShowFullScreenImage, bgColor: red", 3, "#RRGGBB", TheStory},
        {CabinFile, "Context", "NextScene, nextSceneGraph: cabin", 3, "none of which waits", TheStory},
        {CabinFile, "  - {id: inside",
         "  - {id: dark, type: ChangeBackground, backgroundData: quay, appearingType: FadeOut}\n"
         "  - {id: pan, type: MoveCamera}\n  - {id: inside",
         3, "the node 'inside' (stories/ferry/one/cabin.yaml:5) waits for the reader under it", Nothing},
        {CabinFile, "type: Context", "type: Context, message: \"Caf\xE9\"", 3, "this line is not UTF-8", Nothing},
        {CatalogueFile, "Drama]", "Drama] # na\xEFve", 4, "this line is not UTF-8 text", Nothing},
        {StoryFile, "The harbour", "The harbour\xF0\x9F", 12, "this line is not UTF-8 text", Nothing},
    };
    for (const Slip& slip : slips) {
        SCOPED_TRACE(slip.file + ": " + slip.to);
        const FerryFolder folder;
        // The pictures that the size rows compare this one with are 8 by 8. It is there for the
        // whole table, so a picture that nothing names must not give a line.
        folder.Write("art/wide.png", PictureFiles::Png(16, 8));
        folder.Replace(slip.file, slip.from, slip.to);

        const auto lines = CheckContent(folder.Path()).mistakes;
        const std::string place = slip.file + ":" + std::to_string(slip.line) + ": ";
        // ElementsAre asks for exactly one line, so a slip that sets off follow-on mistakes fails
        // even when the expected line is among them.
        EXPECT_THAT(lines, ElementsAre(AllOf(StartsWith(place), HasSubstr(slip.words))));
        EXPECT_EQ(CostOf(folder, lines), slip.costs);
    }
}

// Covers the screen and doesn't uncover it. It is a whole list entry with its indentation and line
// end, so it can go in front of another entry or at the end of a scene.
constexpr auto LeftDark = "  - {id: dark, type: ChangeBackground, backgroundData: quay, appearingType: FadeOut}\n";

// Lifts the cover in different ways before 'inside' waits for the reader. A FadeIn does it, and so
// does a change without an appearingType, whose default is FadeOutThenIn, even when both times are
// 0.
TEST(CheckContent, ACoverIsSoundWhereSomethingRevealsTheScreenBeforePlayWaits) {
    for (const char* after : {
             "  - {id: lit, type: ChangeBackground, backgroundData: quay, appearingType: FadeIn}\n",
             "  - {id: lit, type: ChangeBackground, backgroundData: quay, fadeOutTime: 0, fadeInTime: 0}\n",
             "  - {id: card, type: Presentation}\n",
             // The wardrobe opens over the cover.
             "  - {id: dress, type: Dressing}\n  - {id: gift, type: AddToInventory}\n"
             "  - {id: lit, type: ChangeBackground, backgroundData: quay}\n",
         }) {
        const FerryFolder folder;
        folder.Replace(CabinFile, "  - {id: inside", std::string(LeftDark) + after + "  - {id: inside");
        EXPECT_THAT(CheckContent(folder.Path()).mistakes, IsEmpty()) << after;
    }
}

// The check follows play across a chapter's end: the cover is in one file and the node that waits
// under it in another.
TEST(CheckContent, ACoverLeftOnAtAChaptersEndDarkensTheNextChapterOnlyIfThatFollowsAtOnce) {
    const FerryFolder folder;
    folder.Write(CabinFile, folder.Read(CabinFile) + LeftDark);
    // The next chapter costs a key, so the lobby comes between, and the story is entered again uncovered.
    EXPECT_THAT(CheckContent(folder.Path()).mistakes, IsEmpty());

    // At a price of 0 the second chapter follows with no lobby between, and the cover is still
    // there when 'aboard' waits. The line points at the cover and names the waiting node in the
    // other file.
    folder.Replace(CatalogueFile, "priceKeys: 1", "priceKeys: 0");
    EXPECT_THAT(CheckContent(folder.Path()).mistakes,
                ElementsAre(AllOf(StartsWith("stories/ferry/one/cabin.yaml:4: this FadeOut leaves the screen dark"),
                                  HasSubstr("'aboard' (stories/ferry/two/deck.yaml:1) waits for the reader"))));
}

// Tries other schemes, and two texts that have none: a bare 'https' and a bare host name. Each
// must give exactly one mistake, on the line of 'privacyPolicyUrl'.
TEST(CheckContent, ALinkIsAWebPageOrAMail) {
    for (const char* link :
         {"file:///etc/passwd", "javascript:alert(1)", "intent://open", "data:text/html,hi", "https", "example.org"}) {
        SCOPED_TRACE(link);
        const FerryFolder folder;
        folder.Replace(SettingsFile, "http://example.org/privacy", link);
        EXPECT_THAT(
            CheckContent(folder.Path()).mistakes,
            ElementsAre(AllOf(StartsWith("settings.yaml:3: "), HasSubstr("'privacyPolicyUrl' must be a link"))));
        // A bad link doesn't stop the load: the settings hold it just as it was written, so a
        // successful load says nothing about its form.
        EXPECT_EQ(LoadContent(folder.Path()).settings.links.PrivacyPolicyUrl, link);
    }
}

TEST(CheckContent, AWritersTextCannotMakeAMistakeReadAsAnother) {
    // Quoted as they stand, the bidirectional controls would show the rest of the line in another order, on the
    // terminal and in the message box alike; the others would split the line or steer the terminal.
    for (const char* letter : {"\\u202A", "\\u202B", "\\u202C", "\\u202D", "\\u202E", "\\u2066", "\\u2067", "\\u2068",
                               "\\u2069", "\\u0085", "\\u009B", "\\x7F", "\\e"}) {
        SCOPED_TRACE(letter);
        const FerryFolder folder;
        // The letter goes into the file as a YAML escape, backslash included, and becomes the
        // control character when the double-quoted text is read. Without the quotes it would stay
        // a backslash and letters.
        folder.Replace(SettingsFile, "startStoryId: ferry", fmt::format("startStoryId: \"{}yref\"", letter));
        // The control character is shown as one space, in the check's lines and in the error that
        // stops the load alike.
        const auto shown =
            ElementsAre(AllOf(StartsWith("settings.yaml:1: "), HasSubstr("' yref' is not in the catalogue")));

        EXPECT_THAT(CheckContent(folder.Path()).mistakes, shown);
        try {
            std::ignore = LoadContent(folder.Path());
            ADD_FAILURE() << "The game started without its start story.";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.Lines(), shown);
        }
    }
}

TEST(CheckContent, GoesOnAfterAMistakeAndSeesStoriesThatAreNotListed) {
    const FerryFolder folder;
    std::filesystem::remove(folder.Path() / SettingsFile);
    folder.Write("stories/draft/story.yaml", "");
    folder.Write(StoryFile, "chapters: []");

    EXPECT_THAT(CheckContent(folder.Path()).mistakes,
                ElementsAre("settings.yaml:1: the file 'settings.yaml' is missing",
                            "stories/draft/story.yaml:1: the story 'draft' is not in the catalogue",
                            "stories/ferry/story.yaml:1: the story has no chapters"));
    EXPECT_THROW(std::ignore = LoadContent(folder.Path() / "nowhere"), ContentError);
}

TEST(CheckContent, ASceneMustBeginWithANodeThatIsPlayed) {
    const FerryFolder folder;
    folder.Replace(CabinFile, "id: start,", "id: first, type: Initial}\n  - {id: second,");
    const auto lines = CheckContent(folder.Path()).mistakes;
    EXPECT_THAT(lines, Contains(HasSubstr("cabin.yaml:2: the Initial node is not connected")));
    EXPECT_EQ(CostOf(folder, lines), Costs::TheStory);
}

// Text that could make a reader recurse or expand almost without end must come back as one
// ordinary line: 20,000 open brackets, aliases that double, and a list that contains itself. A
// lone comma is simply broken.
TEST(CheckContent, HostileYamlIsAMistakeLikeAnyOther) {
    std::string bomb = "a0: &a0 [x, x]\n";
    // Each list names the one before it twice, so the size doubles at each step: a0 has 2 items,
    // a1 stands for 4, a2 for 8, and a63 would stand for 2 to the power of 64 if its aliases were
    // written out. The text itself is only 64 lines.
    for (int n = 1; n < 64; ++n) bomb += fmt::format("a{0}: &a{0} [*a{1}, *a{1}]\n", n, n - 1);

    for (const std::string& text : {std::string(20'000, '['), bomb, std::string("nodes: &n [*n]"), std::string(",")}) {
        const FerryFolder folder;
        folder.Write(CabinFile, text);
        EXPECT_THAT(CheckContent(folder.Path()).mistakes, ElementsAre(HasSubstr("bad YAML"))) << text.substr(0, 20);
    }
}

TEST(CheckContent, OpensEachPictureAsTheGameWillAndReportsItWhereItIsNamed) {
    const FerryFolder folder;
    // 46341 squared is 2,147,488,281, just over the largest 32-bit int, while 46340 squared still
    // fits. A pixel count kept in such an int would overflow, which comparing each side with 4096
    // avoids.
    folder.Write("art/quay.png", PictureFiles::Png(46341, 46341));
    // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so the first 40 still tell the
    // size but break off inside the next chunk.
    folder.Write("art/poster.png", PictureFiles::Png(640, 480).substr(0, 40));
    // The content decides what a picture is, not the ending of its name: this one is refused,
    // while the WebP written to 'mara.png' below passes.
    folder.Write("art/coat.png", "GIF89a" + std::string(40, '\x01'));
    // Exactly 4096 on a side is still allowed, so this picture must not appear among the lines.
    folder.Write("art/mara.png", PictureFiles::WebpLossless(4096, 4096));

    const auto lines = CheckContent(folder.Path()).mistakes;
    EXPECT_THAT(lines, ElementsAre("catalogue.yaml:3: the picture 'art/poster.png' is cut short",
                                   "stories/ferry/story.yaml:8: the picture 'art/coat.png' is not a PNG, JPEG or WebP "
                                   "picture",
                                   "stories/ferry/story.yaml:10: the picture 'art/quay.png' is 46341 by 46341 pixels, "
                                   "larger than 4096 on a side"));
    EXPECT_EQ(CostOf(folder, lines), Costs::Nothing);
}

// Tries a path through a link, the same path behind a name that doesn't exist, a picture of the
// other folder, and a pipe that lies inside this one. None of them may give the story a poster.
TEST(CheckContent, NothingOutsideTheFolderIsOpened) {
    const FerryFolder folder;
    const FerryFolder elsewhere;
    std::filesystem::create_directory_symlink(elsewhere.Path(), folder.Path() / "link");
    // Opening a pipe to read normally waits until someone opens it to write, and here nobody does,
    // so a loader that did so would hang the test. ASSERT ends the test if there is no pipe, as
    // the last path would then prove nothing.
    ASSERT_EQ(mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);

    for (const std::string& path : {std::string("link/art/quay.png"), std::string("gone/../link/art/quay.png"),
                                    elsewhere.Picture("quay"), std::string("pipe")}) {
        folder.Write(CatalogueFile, "stories: [{id: ferry, chapters: [{id: one}], posterLarge: " + path + "}]");
        EXPECT_FALSE(LoadContent(folder.Path()).gallery.GetStoryDetails("ferry")->PosterLarge()) << path;
    }

    // The regular file has to go first, since create_symlink throws when the name is taken.
    std::filesystem::remove(folder.Path() / CabinFile);
    std::filesystem::create_symlink(elsewhere.Path() / CabinFile, folder.Path() / CabinFile);
    // Contains, because the catalogue of the loop's last round still names the pipe and can add a
    // line of its own.
    EXPECT_THAT(CheckContent(folder.Path()).mistakes,
                Contains(HasSubstr("cabin.yaml' lies outside the content folder")));
}

}  // namespace
}  // namespace dogear
