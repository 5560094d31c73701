#include <gmock/gmock.h>

#include <algorithm>
#include <regex>

#include "content/loading/settings_reader.h"
#include "host/storage/files.h"
#include "support/temp_folder.h"

// The code that reads settings.yaml is the one list of its keys. The bundled file and the writers' guide show them
// all, and are held to it here, so that a new setting can't be left out of either.
namespace dogear {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The example under the guide's heading "settings.yaml", on the lines where the guide has it.
std::string TheGuidesExample() {
    const std::string guide = Files::Read(DOGEAR_TESTS_DIR "/../docs/writing-stories.md");
    const std::regex example("\n## settings\\.yaml\n+```yaml\n([^`]*)```");
    std::smatch match;
    if (!std::regex_search(guide, match, example)) return {};
    const auto linesBefore = static_cast<size_t>(std::count(guide.begin(), match[1].first, '\n'));
    return std::string(linesBefore, '\n') + match[1].str();
}

/// Each key that the game reads and `text` leaves out, and each that it gives and the game doesn't read.
std::vector<std::string> KeysThatDisagree(const std::string& text) {
    const TempFolder folder;
    folder.Write("settings.yaml", text);
    Mistakes mistakes(Mistakes::LeftOutKeys::AreMistakes);
    ReadSettings(ContentFolder(folder.Path()), GalleryContentData(), mistakes);
    return mistakes.Lines(Severity::Minor);
}

TEST(SettingsKeys, TheBundledFileAndTheGuideGiveEachKeyThatTheGameReadsAndNoOther) {
    const std::string guide = TheGuidesExample();
    ASSERT_THAT(guide, Not(IsEmpty())) << "docs/writing-stories.md has no example under '## settings.yaml'";
    EXPECT_THAT(KeysThatDisagree(guide), IsEmpty())
        << "in the example of docs/writing-stories.md, whose lines they give";
    EXPECT_THAT(KeysThatDisagree(Files::Read(DOGEAR_TESTS_DIR "/../content/settings.yaml")), IsEmpty())
        << "in content/settings.yaml";

    // Either way, the line names the key.
    EXPECT_THAT(KeysThatDisagree(std::regex_replace(guide, std::regex("freeKeyBody"), "freeKeyText")),
                ElementsAre(HasSubstr("'freeKeyBody' is left out"), HasSubstr("unknown key 'freeKeyText'")));
}

}  // namespace
}  // namespace dogear
