#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dogear {

class StoryProgressData;
class UserData;

/// Fills a new record from a saved text. Absent keys keep their values and unknown ones are ignored.
/// False if the text is not JSON of the record's shape; the record is then half filled and of no use.
[[nodiscard]] bool ReadUserData(std::string_view text, UserData& userData);

/// The saved text of one story's record, as the whole record's holds it.
[[nodiscard]] std::string WriteStoryProgress(const StoryProgressData& progress);

/// Turns one record into its saved text, again and again. It leaves out the stories that are as new (see
/// `StoryProgressData::IsAsNew`), so that the text grows with what the player has done and not with the catalogue.
///
/// Every tap on a line saves several times and changes one story only, so the others' texts are kept: with 50 stories
/// in the save, a whole text takes more than ten times as long. A story's text is kept while its revision stays, and
/// its fields are `SavedField`s, which change only with the revision.
class UserDataWriter {
public:
    struct StoryText {
        std::optional<std::uint64_t> revision;
        std::string json;
    };

    explicit UserDataWriter(const UserData& userData) : userData(userData) {}

    /// Indented JSON. What is not valid UTF-8 is written as U+FFFD.
    [[nodiscard]] std::string Write();

private:
    const UserData& userData;
    std::vector<StoryText> stories;
    size_t lastSize = 0;
};

}  // namespace dogear
