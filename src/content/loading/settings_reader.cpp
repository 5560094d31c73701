/*
 * Turns the settings file into one Settings value, with a helper for each section. The gallery has
 * to be read before, because the start story and the reminders are checked against its stories. A
 * start story that isn't in the catalogue is a failure, while the other checks made here only
 * warn. A value that breaks a rule is still returned as it was written, so code that uses the
 * settings can't take these rules as kept.
 */
#include "content/loading/settings_reader.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/loading/id_table.h"
#include "content/settings/app_links.h"
#include "content/settings/time_server.h"

namespace dogear {
namespace {

constexpr const char* FileName = "settings.yaml";

/// An empty catalogue has its own mistake; every story would only repeat it.
bool IsUnlisted(const std::string& storyId, const GalleryContentData& gallery) {
    // An empty id doesn't count as unlisted, so a missing one isn't reported a second time as
    // unknown. With only 'a' in the catalogue, 'b' is unlisted and '' is not.
    return !storyId.empty() && !gallery.StoryDetailsList().empty() && !gallery.GetStoryDetails(storyId);
}

std::string ReadStartStory(const YamlValue& value, const GalleryContentData& gallery) {
    std::string id = value.RequiredText();
    if (IsUnlisted(id, gallery)) value.Fail("the start story " + Quoted(id) + " is not in the catalogue");
    // Null for an unlisted story, so an id gets the failure above or this warning, but not both.
    if (const auto* story = gallery.GetStoryDetails(id); story && story->Release() == ReleaseType::ComingSoon) {
        value.Warn("the start story " + Quoted(id) + " is only coming soon");
    }
    return id;
}

std::string ReadTimeServer(const YamlValue& value) {
    std::string text = value.Text();
    // Empty text passes, which lets a writer leave the setting out.
    if (!text.empty() && !ParseTimeServer(text)) {
        value.Warn("'timeServer' must be HOST or HOST:PORT, with a port from 1 to 65535");
    }
    return text;
}

// Holds all four links to the same rule; an empty one passes without a warning.
std::string ReadLink(YamlMap& links, const char* key) {
    const YamlValue value = links[key];
    std::string url = value.Text();
    if (!url.empty() && !IsWebOrMailLink(url)) {
        value.Warn(fmt::format("'{}' must be a link that begins with https:, http: or mailto:", key));
    }
    return url;
}

AppConstants ReadLinks(const YamlValue& value) {
    YamlMap links(value);
    // Initialisers in braces run in the order written, so the links are read one after the other,
    // as listed.
    return {.AppUrl = ReadLink(links, "appUrl"),
            .SupportUrl = ReadLink(links, "supportUrl"),
            .PrivacyPolicyUrl = ReadLink(links, "privacyPolicyUrl"),
            .TermsOfUseUrl = ReadLink(links, "termsOfUseUrl")};
}

// These texts are taken as they stand; nothing here checks their form.
SdkSettings ReadSdk(const YamlValue& value) {
    YamlMap sdk(value);
    return {
        .sdkKey = sdk["sdkKey"].Text(), .adUnitId = sdk["adUnitId"].Text(), .developerKey = sdk["developerKey"].Text()};
}

// Shared by the default reminder and those of single stories. The id comes from the caller,
// because only the latter have one to read.
LocalNotifications::NotificationData ReadReminder(YamlMap& reminder, std::string storyId) {
    return {
        .StoryId = std::move(storyId), .Title = reminder["title"].ShownText(), .Body = reminder["body"].ShownText()};
}

/// It stands for every story without a reminder of its own, and so names none.
LocalNotifications::NotificationData ReadDefaultReminder(const YamlValue& value) {
    YamlMap reminder(value);
    return ReadReminder(reminder, {});
}

LocalNotificationSettings ReadNotifications(const YamlValue& value, const GalleryContentData& gallery) {
    // The noun is worded for the message of Claim: a second reminder for 'x' gives "duplicate
    // reminder for the story 'x'".
    UniqueIds storyIds("reminder for the story");
    const auto readStoryReminder = [&](const YamlValue& item) {
        YamlMap reminder(item);
        // Uses Text and Claim instead of Read, which would ask for the id by RequiredText; so a
        // missing id gets just the warning below. Claim passes over empty ids, so two reminders
        // without one aren't called duplicates.
        const std::string id = storyIds.Claim(reminder["storyId"].Text(), item);
        if (id.empty()) item.Warn("'storyId' is missing");
        if (IsUnlisted(id, gallery)) item.Warn("there is no story " + Quoted(id) + " in the catalogue");
        return ReadReminder(reminder, id);
    };

    YamlMap notifications(value);
    return LocalNotificationSettings({
        .defaultNotificationData = ReadDefaultReminder(notifications["defaultNotificationData"]),
        .notifications = notifications["notifications"].List(readStoryReminder),
        .freeKeyTitle = notifications["freeKeyTitle"].ShownText(),
        .freeKeyBody = notifications["freeKeyBody"].ShownText(),
    });
}

// The bonuses all name their currency under this one key.
CurrencyType ReadCurrency(YamlMap& bonus) {
    return bonus["rewardCurrency"].Enumerator(CurrencyType::Key);
}

RewardedAdsBonusSettings ReadRewardedAds(const YamlValue& value) {
    YamlMap bonus(value);
    return {.numberOfAds = bonus["numberOfAds"].Count(),
            .adTimeIntervalSeconds = bonus["adTimeIntervalSeconds"].Count(),
            .rewardValue = bonus["rewardValue"].Count(),
            .rewardCurrency = ReadCurrency(bonus)};
}

IntervalCheckInBonusSettings ReadCheckIn(const YamlValue& value) {
    YamlMap bonus(value);
    return {.timeIntervalSeconds = bonus["timeIntervalSeconds"].Count(),
            .rewardValue = bonus["rewardValue"].Count(),
            .rewardCurrency = ReadCurrency(bonus)};
}

// Serves two bonuses whose sections have the same form. `bonusItem` tells them apart and comes
// from the caller, not from the file.
ReachProgressionBonusSettings ReadProgression(const YamlValue& value, BonusItem bonusItem) {
    YamlMap bonus(value);
    // Both values are kept beside their lists, so that a warning can point at the list it is
    // about.
    const YamlValue stagesValue = bonus["reachProgression"];
    const YamlValue rewardsValue = bonus["bonusRewardValues"];
    const auto stages = stagesValue.List(&YamlValue::Count);
    const auto rewards = rewardsValue.List(&YamlValue::Count);
    // Looks for a neighbouring pair whose left number is at least the right one: 1, 3, 5 has none,
    // while 1, 3, 3 is caught at its last two. A list of one number or none passes.
    if (std::ranges::adjacent_find(stages, std::greater_equal()) != stages.end()) {
        stagesValue.Warn("each number of 'reachProgression' must be greater than the one before");
    }
    // Three stages with two rewards are warned about and still returned, so the two lists can
    // differ in length.
    if (rewards.size() != stages.size()) {
        rewardsValue.Warn("'bonusRewardValues' must have one reward for each number of 'reachProgression'");
    }
    return {stages, rewards, ReadCurrency(bonus), bonusItem};
}

BonusSettingsContainer ReadBonuses(const YamlValue& value) {
    YamlMap bonuses(value);
    return {.rewardedAds = ReadRewardedAds(bonuses["rewardedAds"]),
            .dailyCheckIn = ReadCheckIn(bonuses["dailyCheckIn"]),
            .completeChapter = ReadProgression(bonuses["completeChapter"], BonusItem::CompleteChapter),
            .purchaseOutfit = ReadProgression(bonuses["purchaseOutfit"], BonusItem::PurchaseOutfit)};
}

}  // namespace

Settings ReadSettings(const ContentFolder& folder, const GalleryContentData& gallery, Mistakes& mistakes) {
    const YamlFile file(folder, FileName, {FileName}, mistakes);
    // Without a root the caller gets default settings, and none of the checks below run.
    if (!file.Root()) return {};

    YamlMap settings(*file.Root());
    // No section is tested for being there: a left-out one goes through the same reader as a given
    // one, and gets its defaults and mistakes from there.
    return {
        .build = {.IsDev = settings["isDev"].Flag(), .StartStoryId = ReadStartStory(settings["startStoryId"], gallery)},
        .timeServer = ReadTimeServer(settings["timeServer"]),
        .links = ReadLinks(settings["links"]),
        .sdk = ReadSdk(settings["sdk"]),
        .notifications = ReadNotifications(settings["notifications"], gallery),
        .bonuses = ReadBonuses(settings["bonuses"]),
    };
}

}  // namespace dogear
