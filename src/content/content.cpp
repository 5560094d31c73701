/*
 * Opens a content folder in two ways. `LoadContent` reads the catalogue and the settings at once
 * and registers a loader for each story, while `CheckContent` reads the stories too and counts
 * what it finds. Both pass one `Mistakes` through the readers, and both read the catalogue first,
 * because the settings are read against the gallery made from it.
 */
#include "content/content.h"

#include <fmt/format.h>

#include <set>

#include "content/loading/settings_reader.h"
#include "content/loading/story_reader.h"
#include "platform/core/log.h"

namespace dogear {
namespace {

// Copies the details and keeps their order, so the catalogue stays whole for reading the stories
// afterwards.
GalleryContentData GalleryOf(const std::vector<ListedStory>& catalogue) {
    std::vector<StoryDetailsData> list;
    list.reserve(catalogue.size());
    for (const ListedStory& listed : catalogue) list.push_back(listed.details);
    return GalleryContentData(std::move(list));
}

// Runs when a story is asked for, after `LoadContent` has returned, so it collects mistakes of its
// own and can only log them. The result may be null.
std::unique_ptr<StoryData> LoadStory(const ContentFolder& folder, const ListedStory& listed) {
    Mistakes mistakes;
    auto story = ReadStory(folder, listed, mistakes);
    for (const std::string& line : mistakes.Lines(Severity::Contained)) Log::Write(LogLevel::Error, line);
    return story;
}

}  // namespace

// The base class is initialised before the members, so the lines are joined before `std::move`
// empties the parameter. Lines "a" and "b" give a `what()` of "a", a line break and "b".
ContentError::ContentError(std::filesystem::path folder, std::vector<std::string> lines)
    : std::runtime_error(fmt::to_string(fmt::join(lines, "\n"))), folder(std::move(folder)), lines(std::move(lines)) {}

Content LoadContent(const std::filesystem::path& folder) {
    const ContentFolder files(folder);
    Mistakes mistakes;
    const auto catalogue = ReadCatalogue(files, mistakes);
    Content content{.gallery = GalleryOf(catalogue)};
    content.settings = ReadSettings(files, content.gallery, mistakes);
    // Checked after both reads, so that one error names the fatal mistakes of the catalogue and
    // the settings together.
    if (mistakes.HasFatal()) throw ContentError(folder, mistakes.Lines(Severity::Fatal));

    for (const ListedStory& listed : catalogue) {
        // Captures copies, because the loader outlives `files` and the loop's `listed`.
        content.stories.Add(listed.details.Id(), [files, listed] { return LoadStory(files, listed); });
    }
    return content;
}

// Doesn't look at `mistakes`, so call it only when that is empty. Counts of 1, 2 and 0 give "1
// story, 2 chapters, 0 nodes: no mistakes".
std::string ContentCheck::Summary() const {
    const auto count = [](int number, std::string_view one, std::string_view more) {
        return fmt::format("{} {}", number, number == 1 ? one : more);
    };
    return fmt::format("{}, {}, {}: no mistakes", count(stories, "story", "stories"),
                       count(chapters, "chapter", "chapters"), count(nodes, "node", "nodes"));
}

ContentCheck CheckContent(const std::filesystem::path& folder) {
    const ContentFolder files(folder, true);
    Mistakes mistakes;
    const auto catalogue = ReadCatalogue(files, mistakes);
    const GalleryContentData gallery = GalleryOf(catalogue);
    // Called only for the mistakes that it adds; the settings themselves are dropped.
    ReadSettings(files, gallery, mistakes);

    ContentCheck check;
    std::set<std::string> read;
    for (const ListedStory& listed : catalogue) {
        // An id listed twice is read once, or its mistakes and counts would double.
        if (!read.insert(listed.details.Id()).second) continue;
        const auto story = ReadStory(files, listed, mistakes);
        if (!story) continue;
        ++check.stories;
        for (const ChapterData& chapter : story->Chapters()) {
            // A chapter without a first scene adds 0 here, so an announced but unwritten one isn't
            // counted.
            check.chapters += chapter.GetFirstScene() ? 1 : 0;
            check.nodes += chapter.NodeCount();
        }
    }
    if (!catalogue.empty()) CheckForUnlistedStories(files, gallery, mistakes);
    check.mistakes = mistakes.Lines(Severity::Minor);
    return check;
}

}  // namespace dogear
