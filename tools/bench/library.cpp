/*
 * Builds content folders for the benchmarks out of a temporary copy of the bundled one. Generated
 * stories are YAML text put together from the templates below, and their pictures and scenes are
 * hard links to single files. A folder can instead keep the bundled stories and list more that are
 * coming soon. Both of these constructors first run the plain one, which makes the copy that they
 * then change.
 */
#include "bench/library.h"

#include <fmt/core.h>

#include <regex>

#include "app/options.h"

namespace dogear {
namespace {

namespace fs = std::filesystem;

// The one generated scene lies under this name at the root of the folder, and each chapter links
// to it under the same name.
constexpr const char* SceneFile = "scene.yaml";

// The generated scenes refer to the ids gate and okoro, so these must stay in step with Scene.
// This text is joined on without being formatted, hence its single braces; in a template that is
// formatted, literal braces are doubled.
constexpr const char* Cast = R"(
player: {name: Nell, raceData: olive, hairData: bob, clothesData: trench}
races:
  - {id: olive, race: Latinos, bodySprite: art/player/body-olive.png,
     emotions: {Neutral: art/player/face-olive-neutral.png}}
hairs: [{id: bob, colors: [{color: Color1, sprite: art/player/hair-bob-ink.png}]}]
clothes: [{id: trench, sprite: art/player/clothes-trench.png}]
backgrounds: [{id: gate, sprite: art/second-night/backdrops/gate.png}]
characters: [{id: okoro, name: Okoro, emotions: {Neutral: art/second-night/cast/okoro-neutral.png}}]
)";

// It ends on an open list, so the chapter entries have to follow it directly, indented deeper than
// its keys.
constexpr const char* StoryEntry = R"(  - id: {0}
    title: The Tale of {0}
    posterLarge: stories/{0}/poster.png
    posterSmall: stories/{0}/poster-small.png
    titleIcon: stories/{0}/title.png
    tags: [Detective, Drama]
    releaseType: Weekly
    numberOfChapters: {1}
    chapters:
)";

constexpr const char* ChapterEntry = R"(      - id: chapter-{0}
        title: "The Day Numbered {0}"
        description: "Somebody has been at the ledgers, and the only witness is a lily that flowers at night."
        readingDurationMinutes: 8
        priceKeys: 0
        isReleased: true
)";

/// It has no story of its own yet, and shares the pictures of a bundled one that is coming soon.
constexpr const char* ComingSoonEntry = R"(  - id: soon-{0}
    title: Coming Soon {0}
    posterLarge: art/midnight-sleeper/poster.png
    posterSmall: art/midnight-sleeper/poster-small.png
    titleIcon: art/midnight-sleeper/title.png
    tags: [Detective]
    releaseType: ComingSoon
    numberOfChapters: 1
    chapters:
      - {{id: first, title: "Chapter {0}", isReleased: false}}
)";

std::string Scene(int nodes) {
    // The first two nodes are the start and the change of background. The latter jumps to the last
    // 98 lines: with 1000 nodes there are 998 lines, and play begins at line-900. Below 100 nodes
    // the output would name a line that doesn't exist.
    const int lines = nodes - 2;
    std::string scene = fmt::format(
        "nodes:\n  - {{id: start, type: Initial}}\n"
        "  - {{id: arrive, type: ChangeBackground, backgroundData: gate, output: line-{}}}\n",
        lines - Library::PlayedLines);
    for (int line = 0; line < lines; ++line) {
        // The number is padded to five digits, so that messages are equally long in small and
        // large scenes.
        scene += fmt::format(
            "  - {{id: line-{0}, type: Dialog, characterData: okoro,\n"
            "     message: \"Witness {0:05} crossed the lawn at dusk, and heard <i>nothing at all</i> from the "
            "lily house. Nor did the rest.\"}}\n",
            line);
    }
    return scene;
}

}  // namespace

Library::Library() {
    fs::copy(Options().contentFolder, Path(), fs::copy_options::recursive);
    Set("timeServer", "''");
}

Library::Library(Shape shape) : Library() {
    // This must come before the stories are written, as a hard link needs its file to exist.
    folder.Write(SceneFile, Scene(shape.nodes));
    std::string catalogue = "stories:\n";
    for (int story = 0; story < shape.stories; ++story) {
        catalogue += WriteStory(fmt::format("story-{}", story), shape.chapters);
    }
    // Replaces the bundled catalogue, so that just the generated stories are listed.
    folder.Write("catalogue.yaml", catalogue);
    Set("startStoryId", "story-0");
}

Library::Library(Listing listing) : Library() {
    std::string catalogue = folder.Read("catalogue.yaml");
    // Two spaces before the dash match the stories but not their chapters, which are indented
    // further.
    const std::regex entry("^  - id: ", std::regex::multiline);
    const auto bundled = std::distance(std::sregex_iterator(catalogue.begin(), catalogue.end(), entry), {});
    // Numbering goes on from the bundled count: with 4 bundled and 10 listed, soon-4 to soon-9 are
    // added. If enough are bundled already, none is. The entries are joined on as text, so the
    // catalogue has to end with its list of stories and a line break.
    for (auto story = bundled; story < listing.listedStories; ++story) catalogue += fmt::format(ComingSoonEntry, story);
    folder.Write("catalogue.yaml", catalogue);
}

void Library::Set(const std::string& key, const std::string& value) const {
    // The old line goes first, or the key would stand in the file twice. The key is used as a
    // pattern, so it must hold no characters special to one.
    const std::regex line("^" + key + ":.*", std::regex::multiline);
    const std::string others = std::regex_replace(folder.Read("settings.yaml"), line, "");
    folder.Write("settings.yaml", fmt::format("{}\n{}: {}\n", others, key, value));
}

std::string Library::WriteStory(const std::string& id, int chapters) const {
    const fs::path home = fs::path("stories") / id;
    // Under names of their own, so that no two stories share a decoded picture.
    for (const char* picture : {"poster.png", "poster-small.png", "title.png"}) {
        Link(fs::path("art/second-night") / picture, home / picture);
    }

    std::string entry = fmt::format(StoryEntry, id, chapters);
    std::string story = std::string(Cast) + "chapters:\n";
    for (int chapter = 0; chapter < chapters; ++chapter) {
        entry += fmt::format(ChapterEntry, chapter);
        // The scene's name matches the file linked below, in a folder named after the chapter's
        // id.
        story += fmt::format("  - {{id: chapter-{}, scenes: [scene]}}\n", chapter);
        Link(SceneFile, home / fmt::format("chapter-{}", chapter) / SceneFile);
    }
    folder.Write(home / "story.yaml", story);
    return entry;
}

void Library::Link(const fs::path& file, const fs::path& link) const {
    fs::create_directories((Path() / link).parent_path());
    // Fifty stories of ten chapters thus share one scene on disk, and writing through any link
    // would change it for all of them. This throws if the link exists already.
    fs::create_hard_link(Path() / file, Path() / link);
}

}  // namespace dogear
