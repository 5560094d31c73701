#pragma once

#include <optional>
#include <string>

#include "services/analytics/analytics_vocabulary.h"

namespace dogear {

class StoryDetailsData;

/// A text of an analytics record. The JSON tells an absent one from an empty one.
using AnalyticsText = std::optional<std::string>;

/// What every event carries. The logger fills it in, but keeps the caller's story and chapter while no story is active.
struct GeneralInfo {
    /// Names the story and the chapter, and numbers that by the catalogue.
    void SetChapter(const StoryDetailsData& story, const std::string& chapterId);

    AnalyticsText StoryName;
    int StoryNumber = 0;
    AnalyticsText ChapterName;
    int ChapterNumber = 0;  ///< From 1.
    AnalyticsText ClientTime;
    AnalyticsText ClientUxTimestamp;
    int KeyBalance = 0;
    int HardBalance = 0;
};

struct LaunchFunnelInfo : GeneralInfo {
    AnalyticsText Step;
    bool IsFirstStart = false;  ///< Filled in by the logger.
};

struct LevelStartInfo : GeneralInfo {
    int LevelNumber = 0;
    AnalyticsText LevelName;
};

struct LevelFinishInfo : GeneralInfo {
    int LevelNumber = 0;
    AnalyticsText LevelName;
    int OptionNumber = 0;  ///< Of the chosen answer, from 1.
    AnalyticsText OptionName;
    int Value = 0;  ///< What that answer cost.
    AnalyticsText Reward = "none";
    AnalyticsText Result;
};

struct CurrencyInfo : GeneralInfo {
    AnalyticsText Category;
    AnalyticsText ItemId;
    int Value = 0;  ///< Positive if gained, negative if spent.
};

struct AppearanceInfo : GeneralInfo {
    AnalyticsText Reason;
    AnalyticsText ElementType;
    AnalyticsText ElementName;
    int Value = 0;
};

struct StoryRestartInfo : GeneralInfo {
    AnalyticsText Location;
    AnalyticsText Result;
    int LevelNumber = 0;
    AnalyticsText LevelName;
};

struct RateUsInfo : GeneralInfo {
    AnalyticsText ShowReason;
    int RateResult = 0;  ///< The stars, or 0 for a close.
};

/// The caller gives only the result.
struct VideoAdsInfo : GeneralInfo {
    AnalyticsText AdType;
    AnalyticsText Placement;
    AnalyticsText Result;
    bool Connection = false;
};

}  // namespace dogear
