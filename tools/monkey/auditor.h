#pragma once

#include <nlohmann/json_fwd.hpp>

#include <set>
#include <string>

namespace dogear {

class Pilot;
class UserData;

/// What a sound game logs when a finished story is opened again, or nonsense is typed into the developer overlay.
[[nodiscard]] bool IsExpectedComplaint(const std::string& logLine);

/// Throws unless the record's saved text can be read, and is then written the same again.
void CheckReadsBack(const std::string& savedText);

/// Holds a game to what must be true after every command, whatever the player does:
///
/// - nothing unexpected is logged as an error or a warning;
/// - no balance is negative, and each change of one was reported to analytics or is the price of a chapter's restart;
/// - a payment or a gift is saved in one frame with what it was for, and nothing is paid for twice;
/// - every change is in the saved text, and that reads back.
class Auditor {
public:
    /// The game must be a new player's.
    explicit Auditor(Pilot& pilot);

    /// Takes the pilot's events. Throws what it finds wrong.
    void Check();

private:
    void Book(const std::string& eventName, const nlohmann::json& data);
    void CheckPayment(const nlohmann::json& data);
    void CheckBalances();
    void CheckSavedText();
    [[nodiscard]] UserData& Saved() const;

    Pilot& pilot;
    int keys;
    int diamonds;
    std::set<std::string> outfits;  ///< That were paid for, as "STORY/ID".
    std::set<std::string> chapters;
    std::string place;  ///< At the last check.
    std::string checkedText;
};

}  // namespace dogear
