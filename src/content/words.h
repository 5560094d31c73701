#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The game's own words, as a player reads them on its screens and in the phone's settings: all of them, and nowhere
/// else. Their wording is in words.cpp alone, so that a change of it rebuilds that one file. What a story says is its
/// writer's, in the content; logs, analytics, content keys and the developer overlay are no player's reading.
///
/// Some texts differ only in their capitals, as "Restart book" and "Restart Book": each is as its screen has always
/// shown it.
namespace dogear::Words {

// The game, and what the phone shows of it.

extern const char* const GameName;
extern const char* const NotificationChannel;
extern const char* const NotificationChannelDescription;

// The desktop's box when the game can't start.

extern const char* const CannotStart;
/// "There is a mistake in FOLDER", or as many.
[[nodiscard]] std::string MistakesIn(std::size_t count, std::string_view folder);
extern const char* const ReinstallToMend;
extern const char* const CheckListsTheMistakes;
[[nodiscard]] std::string CheckListsTheMistakesIn(std::string_view folder);

// Over every screen.

extern const char* const ProgressIsNotBeingSaved;
[[nodiscard]] std::string Loading(long percent);

// The lobby's tabs and pages.

extern const char* const Stories;
extern const char* const Bonuses;
extern const char* const Profile;
extern const char* const BonusesSubtitle;
extern const char* const ProfileSubtitle;

// The gallery.

extern const char* const All;
extern const char* const Liked;
extern const char* const Other;
extern const char* const Detective;
extern const char* const Romance;
extern const char* const Drama;
extern const char* const NothingLikedYet;
extern const char* const HowToLike;
extern const char* const PlayNow;
extern const char* const ContinuePlayingOnTheCard;
extern const char* const ComingSoon;
extern const char* const ComingSoonOnAPoster;
extern const char* const Completed;
extern const char* const UnlockChapter;

// A story's details.

extern const char* const Released;
extern const char* const Weekly;
extern const char* const ContinuePlaying;
[[nodiscard]] std::string ChapterLocked(int number);
[[nodiscard]] std::string ChapterOfChapters(int number, int count, int minutes);

// The lobby's popups.

extern const char* const OK;
extern const char* const Close;
extern const char* const Restart;
extern const char* const ResetsToChapterOne;
extern const char* const RestartBook;
extern const char* const ChooseWhatToRestart;
extern const char* const RestartBookButton;
extern const char* const PurchasesAreSaved;
[[nodiscard]] std::string RestartChapter(int number);
extern const char* const FreeKeyIn;
extern const char* const NotEnoughKeys;
extern const char* const OutOfKeys;
extern const char* const PageIsMissing;
extern const char* const StoryCouldNotOpen;

// Bonuses.

extern const char* const Collect;
extern const char* const WatchAd;
extern const char* const DailyCheckIn;
[[nodiscard]] std::string DailyAds(int available, int count);
[[nodiscard]] std::string CompleteChapters(int count);
[[nodiscard]] std::string PurchaseOutfits(int count);
[[nodiscard]] std::string MoreToGo(int count);
extern const char* const UnableToVerifyTime;

// The profile.

extern const char* const Notifications;
extern const char* const FreeKeysAndReminders;
extern const char* const EnableNotifications;
extern const char* const HelpAndLegal;
extern const char* const ContactSupport;
extern const char* const TermsOfUse;
extern const char* const PrivacyPolicy;

// Reading.

extern const char* const TapToContinue;
extern const char* const YouHave;
extern const char* const Chapter;

// The game's popups.

extern const char* const BeforeYouBegin;
extern const char* const MatureThemes;
extern const char* const IUnderstand;
extern const char* const WhatIsYourName;
extern const char* const EveryoneWillUseIt;
extern const char* const ThatsMe;
/// None, one, or so many letters.
[[nodiscard]] std::string LettersLeft(std::size_t count);
extern const char* const ALittleSomething;
extern const char* const WithOurThanks;
extern const char* const EnjoyingTheGame;
extern const char* const RatingHelps;
extern const char* const TapAStar;
extern const char* const Rate;

// The wardrobe.

extern const char* const Choose;
extern const char* const BuyAndWear;
extern const char* const NothingToTryOn;
extern const char* const KeepThisLook;
extern const char* const OneLastGlance;
extern const char* const NotYet;
extern const char* const KeepIt;

}  // namespace dogear::Words
