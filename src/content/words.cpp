/*
 * Holds the texts that players read: the fixed ones as constants, and those with a number or a
 * folder in them as functions that format a new string on each call. Two helpers serve the
 * functions: one picks singular or plural, the other quotes a folder for a command line.
 */
#include "content/words.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace dogear::Words {
namespace {

/// The word, or its plural when there are not exactly one.
std::string_view Counted(auto count, std::string_view one, std::string_view many) {
    // Zero takes the plural in English, so 0 and 5 both give `many`, and only 1 gives `one`.
    return count == 1 ? one : many;
}

/// One word, whatever it holds, to a shell that it is typed into: a folder with a space, a quote or a `$` in its name
/// is quoted, and a plain one is left bare, as it reads more easily.
std::string ForAShell(std::string_view word) {
    // The parameter is unsigned because `std::isalnum` is undefined for most negative values,
    // which the bytes of accented letters can be in a plain char. `std::strchr` also matches a
    // string's closing zero, so a zero byte has to be ruled out first.
    const auto isPlain = [](unsigned char c) {
        return std::isalnum(c) || (c != 0 && std::strchr("/._-+,:@%=", c) != nullptr);
    };
    // An empty word has to be quoted too, as '', or the shell would see no argument at all.
    if (!word.empty() && std::ranges::all_of(word, isPlain)) return std::string(word);
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so a quote in the word closes them, adds an
    // escaped quote and opens them again: it's becomes 'it'\''s'.
    for (const char c : word) quoted += c == '\'' ? std::string_view("'\\''") : std::string_view(&c, 1);
    return quoted + "'";
}

}  // namespace

// A const at namespace scope is private to its file unless it was declared extern before, so other
// files can link to these only because words.h is included above.
const char* const GameName = "Dogear";
const char* const NotificationChannel = "Game Alerts";
const char* const NotificationChannelDescription = "Game notifications";

const char* const CannotStart = "Dogear cannot start";

std::string MistakesIn(std::size_t count, std::string_view folder) {
    // Neither form ends in a full stop, and the plural breaks off at "The first is", which leaves
    // room for the mistake itself to follow.
    if (count == 1) return fmt::format("There is a mistake in {}", folder);
    return fmt::format("There are {} mistakes in {}. The first is", count, folder);
}

const char* const ReinstallToMend = "These are the game's own files: installing it again mends them.";
const char* const CheckListsTheMistakes = "\"dogear --check\" lists every mistake, by file and line.";

std::string CheckListsTheMistakesIn(std::string_view folder) {
    // A folder named my game comes out as --content 'my game', which a shell reads as one
    // argument.
    return fmt::format("\"dogear --check --content {}\" lists every mistake, by file and line.", ForAShell(folder));
}

const char* const ProgressIsNotBeingSaved = "Progress is not being saved";

std::string Loading(long percent) {
    // The percent sign means nothing to fmt outside braces, so it stands single: 45 gives "Loading
    // 45%".
    return fmt::format("Loading {}%", percent);
}

const char* const Stories = "Stories";
const char* const Bonuses = "Bonuses";
const char* const Profile = "Profile";
const char* const BonusesSubtitle = "Keys and diamonds, on the house.";
const char* const ProfileSubtitle = "Your settings, and where to find us.";

const char* const All = "All";
const char* const Liked = "Liked";
const char* const Other = "Other";
const char* const Detective = "Detective";
const char* const Romance = "Romance";
const char* const Drama = "Drama";
const char* const NothingLikedYet = "Nothing liked yet";
const char* const HowToLike = "Tap the heart on a story to keep it here.";
const char* const PlayNow = "Play now";
const char* const ContinuePlayingOnTheCard = "Continue Playing";
const char* const ComingSoon = "Coming soon";
const char* const ComingSoonOnAPoster = "Coming\nSoon";
const char* const Completed = "Completed";
const char* const UnlockChapter = "Unlock chapter";

const char* const Released = "Released";
const char* const Weekly = "Weekly";
const char* const ContinuePlaying = "Continue playing";

std::string ChapterLocked(int number) {
    return fmt::format("Chapter {} locked", number);
}

std::string ChapterOfChapters(int number, int count, int minutes) {
    // The numbers go in by position: 2, 10 and 15 give "Chapter 2 of 10 • 15 min". All three are
    // ints, so the compiler won't notice a swap.
    return fmt::format("Chapter {} of {} • {} min", number, count, minutes);
}

const char* const OK = "OK";
const char* const Close = "Close";
const char* const Restart = "Restart";
const char* const ResetsToChapterOne = "It will reset your progress to Chapter 1.";
const char* const RestartBook = "Restart book";
const char* const ChooseWhatToRestart = "Please choose what you want to restart. Your current progress will be reset.";
const char* const RestartBookButton = "Restart Book";
const char* const PurchasesAreSaved = "All purchases are saved.";

std::string RestartChapter(int number) {
    return fmt::format("Restart chapter {}", number);
}

const char* const FreeKeyIn = "Free key in";
const char* const NotEnoughKeys = "NOT ENOUGH KEYS";
const char* const OutOfKeys = "You have run out of keys for this chapter. Look for more among your bonuses.";
const char* const PageIsMissing = "A page is missing";
const char* const StoryCouldNotOpen = "The story couldn't be opened.\nYour place in it has been kept.";

const char* const Collect = "Collect";
const char* const WatchAd = "Watch Ad";
const char* const DailyCheckIn = "Daily\ncheck-in";

std::string DailyAds(int available, int count) {
    // `available` comes before the total: 2 and 5 give "2/5" on the second line.
    return fmt::format("Daily ad\n{}/{}", available, count);
}

std::string CompleteChapters(int count) {
    // The line break is part of the text: 1 gives "1 chapter" under "Complete", and 3 gives "3
    // chapters".
    return fmt::format("Complete\n{} {}", count, Counted(count, "chapter", "chapters"));
}

std::string PurchaseOutfits(int count) {
    return fmt::format("Purchase\n{} {}", count, Counted(count, "outfit", "outfits"));
}

std::string MoreToGo(int count) {
    return fmt::format("{} more", count);
}

const char* const UnableToVerifyTime = "Unable to verify time";

const char* const Notifications = "Notifications";
const char* const FreeKeysAndReminders = "Free keys and story reminders";
const char* const EnableNotifications = "Please enable Notifications via the Settings of your device.";
const char* const HelpAndLegal = "HELP AND LEGAL";
const char* const ContactSupport = "Contact support";
const char* const TermsOfUse = "Terms of use";
const char* const PrivacyPolicy = "Privacy policy";

const char* const TapToContinue = "Tap to continue";
const char* const YouHave = "You have";
const char* const Chapter = "Chapter";

const char* const BeforeYouBegin = "Before you begin";
const char* const MatureThemes = "This story has mature themes, and is meant for adult readers.";
const char* const IUnderstand = "I understand";
const char* const WhatIsYourName = "What is your name?";
const char* const EveryoneWillUseIt = "Everyone in this story will use it.";
const char* const ThatsMe = "That’s me";

std::string LettersLeft(std::size_t count) {
    // Without this case, 0 would read "0 letters left".
    if (count == 0) return "No letters left";
    return fmt::format("{} {} left", count, Counted(count, "letter", "letters"));
}

const char* const ALittleSomething = "A little something";
const char* const WithOurThanks = "With our thanks for reading.";
const char* const EnjoyingTheGame = "Enjoying Dogear?";
const char* const RatingHelps = "Your rating helps other readers to find it.";
const char* const TapAStar = "Tap a star";
const char* const Rate = "Rate";

const char* const Choose = "Choose";
const char* const BuyAndWear = "Buy and wear";
const char* const NothingToTryOn = "Nothing to try on yet";
const char* const KeepThisLook = "Keep this look?";
const char* const OneLastGlance = "One last glance in the mirror.";
const char* const NotYet = "Not yet";
const char* const KeepIt = "Keep it";

}  // namespace dogear::Words
